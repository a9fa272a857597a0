/*
 * Exercises a store of named shader values that is read and written either by name or by a key
 * made from the name. Parse fills the store from text, SetFloat overwrites an entry or adds one,
 * and Look reads its own values from it. A ShaderUse only points to its shader and two stores: it
 * looks in its own store before the shared one and compares what it finds with the shader's idle
 * values, so a later change to either store shows at once.
 */
#include "engine/render/shader_values.h"

#include <gtest/gtest.h>

#include "engine/render/look.h"
#include "engine/render/shader.h"

namespace tambrel {
namespace {

TEST(ShaderValuesTest, ANameAndItsKeyReachTheSameValue) {
  ShaderValues values = ShaderValues::Parse("_Alpha=0.5 _LongNameOfAContentUniform=2");
  const ShaderValues::Key alpha = ShaderValues::KeyOf("_Alpha");
  EXPECT_EQ(alpha, ShaderValues::KeyOf("_Alpha"));
  EXPECT_NE(alpha, ShaderValues::KeyOf("_Alphb"));
  EXPECT_NE(alpha, 0u);

  values.SetFloat(alpha, 0.25f);
  values.SetFloat(ShaderValues::KeyOf("_LongNameOfAContentUniform"), 3);
  values.SetFloat(ShaderValues::KeyOf("_LongNameOfAContentUniformToo"), 4);
  // Parse made two entries and only the third key was new: setting a name that is already there
  // overwrites its entry.
  ASSERT_EQ(values.Entries().size(), 3u);
  EXPECT_EQ(values.GetFloat("_Alpha"), 0.25f);
  EXPECT_EQ(values.Find(alpha), values.Find("_Alpha"));
  EXPECT_EQ(values.GetFloat("_LongNameOfAContentUniform"), 3);
  EXPECT_EQ(values.GetFloat("_LongNameOfAContentUniformToo"), 4);

  // A value first set by key carries its name, and is known to the look by it.
  const ShaderValues::Entry& added = values.Entries()[2];
  EXPECT_EQ(added.Name(), "_LongNameOfAContentUniformToo");
  EXPECT_EQ(added.lookIndex, -1);
  ShaderValues byKey;
  byKey.SetFloat(ShaderValues::KeyOf("_WhiteRate"), 0.75f);
  Look look;
  look.Read(byKey);
  EXPECT_EQ(look.white, 0.75f);

  // Names never set are not found, and asking does not add them.
  EXPECT_EQ(values.Find("_NeverSetAnywhere"), nullptr);
  EXPECT_EQ(values.GetFloat("_NeverSetAnywhere"), 0);
  EXPECT_EQ(values.Entries().size(), 3u);

  // The same values set by name or by key are equal.
  ShaderValues byName;
  byName.SetFloat("_WhiteRate", 0.75f);
  EXPECT_EQ(byName, byKey);
  byName.SetFloat("_WhiteRate", 0.5f);
  EXPECT_NE(byName, byKey);
}

TEST(ShaderValuesTest, AShaderUseReadsItsOwnValuesOverTheSharedOnesAndRestsAtItsIdleValues) {
  const Shader shader("Shaders/Test.glsl", "#pragma idle _Amount=0 _Other=1\nvoid main() {}\n");
  ShaderValues own;
  ShaderValues shared = ShaderValues::Parse("_Amount=0 _Other=1");
  const ShaderUse use{&shader, &own, &shared};
  EXPECT_TRUE(use.IsIdle());
  EXPECT_EQ(use.Find("_Other"), shared.Find("_Other"));

  own.SetFloat(ShaderValues::KeyOf("_Amount"), 0.5f);
  EXPECT_FALSE(use.IsIdle());
  EXPECT_EQ(use.Find("_Amount"), own.Find("_Amount"));
  // Idleness goes by the value, not by whether one is set: own still holds _Amount, but at the
  // idle value 0, so the use rests again.
  own.SetFloat("_Amount", 0);
  EXPECT_TRUE(use.IsIdle());
  shared.SetFloat("_Other", 2);
  EXPECT_FALSE(use.IsIdle());
}

}  // namespace
}  // namespace tambrel
