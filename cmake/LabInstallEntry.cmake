# Run by `cmake --install` for each program (see lab_add_trainer): writes the
# launcher, the desktop file and the AppStream metainfo with the prefix the
# install is made for, and installs them (DESTDIR is added by file(INSTALL),
# never written into the files).
#
# In: LAB_NAME, LAB_ID, LAB_TITLE, LAB_TITLE_EN, LAB_COMMENT, LAB_SUMMARY_EN,
# LAB_VERSION, LAB_BINDIR (the binaries' folder under the prefix), LAB_DATADIR,
# LAB_STAGE (a scratch folder in the build tree).

set(_prefix "${CMAKE_INSTALL_PREFIX}")
file(REMOVE_RECURSE "${LAB_STAGE}")
file(MAKE_DIRECTORY "${LAB_STAGE}")

# bin/radio-trainers-NAME: a relative link to the binary, so the staged or
# moved tree works as well; the program finds its assets from its own path.
file(RELATIVE_PATH _target "${_prefix}/bin" "${_prefix}/${LAB_BINDIR}/${LAB_NAME}")
set(_launcher "radio-trainers-${LAB_NAME}")
file(CREATE_LINK "${_target}" "${LAB_STAGE}/${_launcher}" SYMBOLIC)
file(INSTALL DESTINATION "${_prefix}/bin" TYPE FILE FILES "${LAB_STAGE}/${_launcher}")

set(_exec "${_prefix}/bin/${_launcher}")
if(_exec MATCHES "[ \t\"'\\\\$`]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" _exec "${_exec}")
  set(_exec "\"${_exec}\"")
endif()
file(WRITE "${LAB_STAGE}/${LAB_ID}.desktop"
  "[Desktop Entry]\n"
  "Type=Application\n"
  "Name=${LAB_TITLE}\n"
  "Comment=${LAB_COMMENT}\n"
  "Exec=${_exec}\n"
  "Icon=${LAB_ID}\n"
  "Terminal=false\n"
  "Categories=Education;Electronics;\n")
file(INSTALL DESTINATION "${_prefix}/${LAB_DATADIR}/applications" TYPE FILE
  FILES "${LAB_STAGE}/${LAB_ID}.desktop")

function(lab_xml var text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()
lab_xml(_title "${LAB_TITLE}")
lab_xml(_title_en "${LAB_TITLE_EN}")
lab_xml(_comment "${LAB_COMMENT}")
lab_xml(_summary_en "${LAB_SUMMARY_EN}")
set(_releases "")
if(LAB_VERSION)
  string(TIMESTAMP _today "%Y-%m-%d" UTC)
  set(_releases "  <releases>\n    <release version=\"${LAB_VERSION}\" date=\"${_today}\"/>\n  </releases>\n")
endif()
file(WRITE "${LAB_STAGE}/${LAB_ID}.metainfo.xml"
  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
  "<component type=\"desktop-application\">\n"
  "  <id>${LAB_ID}</id>\n"
  "  <metadata_license>CC0-1.0</metadata_license>\n"
  "  <project_license>LicenseRef-proprietary</project_license>\n"
  "  <name>${_title_en}</name>\n"
  "  <name xml:lang=\"ru\">${_title}</name>\n"
  "  <summary>${_summary_en}</summary>\n"
  "  <summary xml:lang=\"ru\">${_comment}</summary>\n"
  "  <description>\n"
  "    <p>A laboratory-bench simulator of a university course on radio receivers, in Russian.</p>\n"
  "    <p xml:lang=\"ru\">Виртуальный лабораторный стенд курса радиоприёмных устройств.</p>\n"
  "  </description>\n"
  "  <developer_name>Radio receiver trainers</developer_name>\n"
  "  <launchable type=\"desktop-id\">${LAB_ID}.desktop</launchable>\n"
  "  <icon type=\"stock\">${LAB_ID}</icon>\n"
  "  <categories>\n"
  "    <category>Education</category>\n"
  "    <category>Electronics</category>\n"
  "  </categories>\n"
  "  <provides>\n"
  "    <binary>${_launcher}</binary>\n"
  "  </provides>\n"
  "  <content_rating type=\"oars-1.1\"/>\n"
  "${_releases}"
  "</component>\n")
file(INSTALL DESTINATION "${_prefix}/${LAB_DATADIR}/metainfo" TYPE FILE
  FILES "${LAB_STAGE}/${LAB_ID}.metainfo.xml")
