# The artwork's sources that need nothing but the standard library: the program
# builds them into its art library, the build machine's icon tool compiles them too.
set(ORVALIS_PICTURE_SOURCES Coverage.cpp Glyphs.cpp ProgramIcon.cpp Shapes.cpp SwitchPictures.cpp)
list(TRANSFORM ORVALIS_PICTURE_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
