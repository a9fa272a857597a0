/*
 * Checks that names used in prefabs, rigs, styles and clips lead to something that exists. `With`
 * supplies a small sound kit plus the one file under test, so an error can come only from that
 * file or from its clash with the kit. The style test goes further: it mounts the joined file with
 * its planned origin and follows each style back to its source line.
 */
#include "engine/assets/assets.h"
#include "engine/assets/xml.h"
#include "tools/pack/planning.h"

namespace tambrel::pack {
namespace {

// Sound content, and one more file.
Files With(const std::string& path, const std::string& text) {
  // Tests rely on these contents: `Panel` is only in `UI`, `head` is only in `Pip`, and `Button`
  // takes its sprite from a parameter with a default. The added file comes last, so a clash is
  // reported there.
  return {{"kit/builtin/UI.atlas.svg", Svg(Block("Panel"))},
          {"kit/builtin/Pip.atlas.svg", Svg(Block("head"))},
          {"kit/builtin/Base.rig.xml", "<rig><bone name='head'/><slot name='head'/></rig>"},
          {"kit/builtin/Button.prefab.xml", "<image sprite='${face}'><params face='Panel'/></image>"},
          {"kit/kit.styles.xml", "<styles><style name='title'/></styles>"},
          {"a/builtin/" + path, text}};
}

// An element the packer does not know, such as `UIShop`, counts as a component of the game, and
// its `sprite` attribute may hold something other than a sprite's name. The second rig inherits
// the slot `head` and finds it in `Pip`.
TEST(PackReferences, AcceptsWhatIsThereAndComponentsOfTheGame) {
  SoundPlanOf(With("Shop.prefab.xml",
                   "<UIShop sprite='aNode'><use template='Button' style='title'/><sprite collection='Pip' "
                   "sprite='head'/></UIShop>"));
  SoundPlanOf(With("Pip.rig.xml", "<rig extends='Base' sprites='Pip'/>"));
}

TEST(PackReferences, RefusesWhatIsBrokenOrMissingWithFileAndLine) {
  const auto file = [](const std::string& path, const std::string& text, const std::string& words) {
    return Refusal{With(path, text), "a/builtin/" + path + ":2", words};
  };
  const auto element = [&](const std::string& text, const std::string& words) {
    return file("X.prefab.xml", "<node>\n" + text + "</node>", words);
  };
  ExpectRefusals({
      element("<label>", "mismatch"),
      element("<label text='a' text='b'/>", "twice"),
      element("<use template='Buton'/>", "Buton"),
      element("<skeleton rig='Gone'/>", "Gone"),
      element("<animator clips='Gone'/>", "Gone"),
      element("<image sprite='Pannel'/>", "Pannel"),
      element("<sprite collection='Pip' sprite='Panel'/>", "Panel"),
      element("<sprite collection='Gone'/>", "Gone"),
      element("<label style='title huge'/>", "huge"),
      file("X.prefab.xml", "<node/>\n<node/>", "second root"),
      file("x.styles.xml", "<styles>\n<style name='title'/></styles>", "kit.styles.xml:1"),
      file("X.rig.xml", "<rig extends='Base'>\n<slot name='tail'/></rig>", "tail"),
      file("X.rig.xml", "\n<rig extends='Gone'/>", "Gone"),
      file("X.rig.xml", "\n<rig extends='X'/>", "itself"),
      file("X.rig.xml", "\n<rig extends='Base' sprites='Gone'/>", "Gone"),
      file("X.rig.xml", "\n<rig extends='Base' sprites='UI'/>", "no sprite 'head'"),
      file("X.clips.xml", "<clips><clip name='A'>\n<self x='0:0 1:1/wobbly'/></clip></clips>", "wobbly"),
  });
}

// Joining moves styles to other lines, so the origin must map them back. The comment in the second
// file mentions `<styles>` to show that it is not mistaken for the root, and the empty line shows
// that lines left out or moved still count.
TEST(PackStyles, AJoinedStyleCanBeTracedToItsSource) {
  const Plan plan =
      SoundPlanOf({{"a/a.styles.xml", "<styles>\n<style name='a'/>\n</styles>\n"},
                   {"b/b.styles.xml", "<!-- <styles> of b -->\n<styles>\n\n  <style name='b'/></styles>"}});
  const PlannedAsset& joined = plan.assets.at("styles.xml");
  Assets assets;
  // The bytes must be mounted together with their origin, or `Locate` would have nothing to lead
  // back to a.styles.xml and b.styles.xml.
  assets.MountFiles({{"styles.xml", joined.bytes, joined.origin}});
  std::vector<std::string> places;
  for (const XmlElement& style : ParseXml("styles.xml", joined.bytes).children) {
    const SourceLocation source = assets.Locate("styles.xml", style.line);
    places.push_back(source.file + ":" + std::to_string(source.line));
  }
  EXPECT_THAT(places, testing::ElementsAre("content/a/a.styles.xml:2", "content/b/b.styles.xml:4"));
}

}  // namespace
}  // namespace tambrel::pack
