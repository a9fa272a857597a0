/*
 * Fills the records for guides, review prompts and advertisements straight from their table rows,
 * with hardly any conversion.
 */
#include "records/tables/prompt_rows.h"

namespace tambrel {

GuideDatas GuideDatas::Read(TableRow& row) {
  return {
      .guideid = row.Text("guideid"),
      .titleid = row.Text("titleid"),
      .descid = row.Text("descid"),
      .movieid = row.Text("movieid"),
  };
}

ReviewData ReviewData::Read(TableRow& row) {
  ReviewData review{.id = row.Text("ID")};
  // The pair is assigned to both fields at once, the trigger's kind first and its value second.
  std::tie(review.key, review.value) = row.Pair("VALUE");
  review.repeat = row.Int("REPEAT");
  // Anything but exactly "Y", including an empty cell or "y", means false.
  review.isNative = row.Text("NATIVE") == "Y";
  return review;
}

ADDetailData ADDetailData::Read(TableRow& row) {
  // TIME is the one cell converted to a number here.
  return {
      .id = row.Text("ID"),
      .movie = row.Text("MOVIE"),
      .movieUS = row.Text("MOVIE_US"),
      .icon = row.Text("ICON"),
      .title = row.Text("TITLE"),
      .desc = row.Text("DESC"),
      .playtype = row.Text("PLAY_TYPE"),
      .time = row.StrictFloat("TIME"),
      .url = row.Text("URL"),
  };
}

}  // namespace tambrel
