# The game ships its own copies of the fonts, beside the packed content.
foreach(font Mplus1-Bold.otf Mplus1-Black.otf Mplus1-ExtraBold.otf NanumSquareRoundB.ttf NanumGothicBold.ttf)
  find_file(FONT_${font} ${font} REQUIRED PATHS ${CMAKE_SYSTEM_PREFIX_PATH}
            PATH_SUFFIXES share/fonts/opentype/mplus share/fonts/truetype/nanum)
  configure_file(${FONT_${font}} ${PROJECT_BINARY_DIR}/share/tambrel/fonts/${font} COPYONLY)
endforeach()
