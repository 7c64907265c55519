# The shipped databases are generated from their text sources under data/:
# one folder per database file, named as the file.
add_executable(alvora-datagen ${CMAKE_SOURCE_DIR}/cmake/datagen/main.cpp)
target_link_libraries(alvora-datagen PRIVATE alvora_core)
set_target_properties(alvora-datagen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
alvora_warnings(alvora-datagen)

file(GLOB ALVORA_SCHEMAS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*/schema.sql)
set(ALVORA_DATABASES)
foreach(schema ${ALVORA_SCHEMAS})
  get_filename_component(cartella ${schema} DIRECTORY)
  get_filename_component(nome ${cartella} NAME)
  file(GLOB sorgenti CONFIGURE_DEPENDS ${cartella}/*.csv)
  set(uscita ${ALVORA_APP_DIR}/${nome})
  add_custom_command(
    OUTPUT ${uscita}
    COMMAND alvora-datagen ${cartella} ${uscita}
    DEPENDS alvora-datagen ${schema} ${sorgenti}
    COMMENT "Generating ${nome}"
    VERBATIM)
  list(APPEND ALVORA_DATABASES ${uscita})
endforeach()

# Help pages, pictures and the installation settings go beside the databases.
file(GLOB_RECURSE ALVORA_HELP CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/help/*)
set(ALVORA_COPIE)
foreach(pagina ${ALVORA_HELP})
  file(RELATIVE_PATH relativo ${CMAKE_SOURCE_DIR} ${pagina})
  add_custom_command(OUTPUT ${ALVORA_APP_DIR}/${relativo}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${pagina} ${ALVORA_APP_DIR}/${relativo}
    DEPENDS ${pagina} VERBATIM)
  list(APPEND ALVORA_COPIE ${ALVORA_APP_DIR}/${relativo})
endforeach()
file(GLOB ALVORA_DATI_SCIOLTI CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/alvora.conf ${CMAKE_SOURCE_DIR}/data/esempi/*)
foreach(file ${ALVORA_DATI_SCIOLTI})
  file(RELATIVE_PATH relativo ${CMAKE_SOURCE_DIR}/data ${file})
  add_custom_command(OUTPUT ${ALVORA_APP_DIR}/${relativo}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${ALVORA_APP_DIR}/${relativo}
    DEPENDS ${file} VERBATIM)
  list(APPEND ALVORA_COPIE ${ALVORA_APP_DIR}/${relativo})
endforeach()

# Dish pictures of the photo archive, under Foto/ as the program looks for them.
file(GLOB ALVORA_FOTO CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/Alimenti.mdb/Foto/*.jpg)
foreach(foto ${ALVORA_FOTO})
  get_filename_component(nome ${foto} NAME)
  add_custom_command(OUTPUT ${ALVORA_APP_DIR}/Foto/${nome}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${foto} ${ALVORA_APP_DIR}/Foto/${nome}
    DEPENDS ${foto} VERBATIM)
  list(APPEND ALVORA_COPIE ${ALVORA_APP_DIR}/Foto/${nome})
endforeach()

add_custom_target(alvora_dati ALL DEPENDS ${ALVORA_DATABASES} ${ALVORA_COPIE})
