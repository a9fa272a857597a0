/*
 * Loads small XML templates and checks the nodes and components built from them. The fixture
 * mounts a style sheet and a Crate template, and Load mounts its argument as Things/Sample and
 * instantiates it. Elements become nodes, attributes are read into component fields after
 * parameters are filled in, and fields that refer to nodes are bound by name among the nodes
 * below. A failed load gives an empty reference and a fault with file and line.
 */
#include "engine/templates/templates.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Finish { Matt, Gloss };
BOOST_DESCRIBE_ENUM(Finish, Matt, Gloss)

class Plank final : public Component {
  COMPONENT(Plank, Component);

 public:
  Vec2 size;
  Finish finish = Finish::Matt;
  std::string text;
};

class Crate final : public Component {
  COMPONENT(Crate, Component);

 public:
  Ref<Plank> lid;
  std::vector<Ref<Plank>> sides;
  Ref<Node> handle;
};

DEFINE_COMPONENT(Plank) { FIELDS(size, finish, text); }

// A lid must be found or the load fails; sides and handle may stay empty.
DEFINE_COMPONENT(Crate) {
  FIELDS(lid);
  OPTIONAL_FIELDS(sides, handle);
}

class TemplateLoading : public testing::Test {
 protected:
  // The style wide builds on shiny and so brings its finish and text along. In the Crate template,
  // params gives the defaults that a use may override, and the node marked as content takes in the
  // children written inside the use.
  TemplateLoading() {
    Assets::Current().MountFiles({
        {"styles.xml", R"(<styles><style name="shiny" finish="gloss" text="styled"/>
                                  <style name="wide" style="shiny" size="100 10"/></styles>)"},
        {"Common/Crate.prefab", R"(<Crate>
                                     <params size="40 20" handled=""/>
                                     <Plank name="lid" size="${size}" at="0 ${size.y / 2 - (1 + 2) * 2}"/>
                                     <node name="handle" if="${handled}"/>
                                     <node name="inside" content="true"/>
                                   </Crate>)"},
    });
  }

  static Ref<Node> Load(std::string xml) {
    // Mounting the same path again has to replace the earlier text, since one test loads many
    // documents in a row.
    Assets::Current().MountFiles({{"Things/Sample.prefab", std::move(xml)}});
    return Templates::Instantiate("Things/Sample");
  }

  World world;
};

TEST_F(TemplateLoading, AUseBringsItsNodesWithParametersAndOverrides) {
  const auto crate = Load(R"(<use template="Common/Crate" size="8 60" lid.text="top" active="false">
                               <Plank name="sides" style="wide" text="own"/>
                             </use>)")
                         ->GetComponent<Crate>();
  EXPECT_EQ(crate->GetNode().Name(), "Sample");
  EXPECT_FALSE(crate->IsActiveSelf());
  EXPECT_FALSE(crate->handle);
  EXPECT_EQ(crate->lid->size, Vec2(8, 60));
  EXPECT_EQ(crate->lid->text, "top");
  // The lid's place is worked out from the overridden size: 60 / 2 - (1 + 2) * 2 = 24.
  EXPECT_EQ(crate->lid->GetNode().LocalPosition(), Vec3(0, 24, 0));
  ASSERT_EQ(crate->sides.size(), 1u);
  EXPECT_EQ(crate->sides[0]->GetNode().FullName(), "Sample/inside/sides");
  EXPECT_EQ(crate->sides[0]->finish, Finish::Gloss);
  EXPECT_EQ(crate->sides[0]->text, "own");
}

TEST_F(TemplateLoading, EachComponentBindsItsOwnNodes) {
  const auto outer = Load(R"(<Crate handle="inner/lid">
                               <use template="Common/Crate" name="inner" handled="true"><Plank name="sides"/></use>
                               <node><node><Plank name="lid" text="outer"/></node></node>
                               <repeat each="a b"><Plank name="sides" text="${item}${n}"/></repeat>
                             </Crate>)")
                         ->GetComponent<Crate>();
  EXPECT_EQ(outer->lid->text, "outer");
  EXPECT_EQ(outer->handle->FullName(), "Sample/inner/lid");
  // The inner crate keeps its own sides and lid, so the outer one gets just the two from the
  // repeat. Its lid is found through two unnamed nodes, and its handle by a path into the inner
  // crate.
  ASSERT_EQ(outer->sides.size(), 2u);
  EXPECT_EQ(outer->sides[1]->text, "b2");
}

TEST_F(TemplateLoading, RowsAndColumnsPlaceTheirChildren) {
  const auto root = Load(R"(<column gap="10" align="start">
                              <row gap="4"><Plank name="a" size="20 30"/><Plank name="b" size="40 10" at="0 1"/></row>
                              <node name="c" extent="50"/>
                            </column>)");
  // The row is 20 + 4 + 40 = 64 wide and centred, so a spans -32 to -12 and b -8 to 32. The column
  // runs down from 0: the row is 30 high with its middle at -15, b is raised by 1, and after the
  // gap c spans -40 to -90.
  EXPECT_EQ(root->FindDescendant("a")->WorldPosition(), Vec3(-22, -15, 0));
  EXPECT_EQ(root->FindDescendant("b")->WorldPosition(), Vec3(12, -14, 0));
  EXPECT_EQ(root->FindDescendant("c")->WorldPosition(), Vec3(0, -65, 0));
}

TEST_F(TemplateLoading, WhatIsWrongIsNamedWithItsFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"<Plank", ""},
      {"<Plunk/>", "no component 'Plunk'"},
      {"<Plank sise='1'/>", "no field 'sise'"},
      {"<Plank finish='rough'/>", "finish: cannot read 'rough'"},
      {"<Plank style='dull'/>", "no style 'dull'"},
      {"<Plank text='${nothing}'/>", "no parameter 'nothing'"},
      {"<Crate/>", "Crate.lid: there is no node"},
      {"<Crate><node name='lid'/></Crate>", "Crate.lid: the node 'lid' is of the wrong type"},
      {"<use template='Common/Crate' handle='knob'/>", "Crate.handle: there is no node 'knob'"},
      {"<use template='Common/Barrel'/>", "no template 'Common/Barrel'"},
      {"<use template='Things/Sample'/>", "uses itself"},
      {"<row><node/></row>", "needs a 'size'"},
  };
  for (const auto& [element, problem] : cases) {
    EXPECT_FALSE(Load("<node>\n" + element + "</node>"));
    EXPECT_THAT(TakeFaults(), ElementsAre(testing::AllOf(HasSubstr("Things/Sample.prefab:2: "), HasSubstr(problem))));
  }
}

TEST_F(TemplateLoading, ASceneIsReplacedAfterTheFrameButKeptNodesStay) {
  Assets::Current().MountFiles(
      {{"Scenes/One.prefab", "<node><node name='kept'/><node name='lost'/></node>"}, {"Scenes/Two.prefab", "<node/>"}});
  Scenes::Load("One");
  world.Step();
  Scenes::FindActive("kept")->KeepAcrossScenes();

  Scenes::Load("Two");
  // Load only asks for the change: the old scene stays whole until the step ends. The kept node
  // then survives although the root it was built under is gone.
  EXPECT_TRUE(Scenes::FindActive("lost"));
  EXPECT_EQ(Scenes::LoadProgress(), 0);
  world.Step();
  EXPECT_EQ(Scenes::CurrentName(), "Two");
  EXPECT_FALSE(Scenes::FindActive("lost"));
  EXPECT_TRUE(Scenes::FindActive("kept"));
}

}  // namespace
}  // namespace tambrel
