# GNUstep Foundation and AppKit, found through gnustep-config.
find_program(GNUSTEP_CONFIG gnustep-config REQUIRED)
execute_process(COMMAND ${GNUSTEP_CONFIG} --variable=GNUSTEP_SYSTEM_HEADERS
                OUTPUT_VARIABLE GNUSTEP_SYSTEM_HEADERS OUTPUT_STRIP_TRAILING_WHITESPACE)

add_library(gnustep INTERFACE)
target_include_directories(gnustep SYSTEM INTERFACE ${GNUSTEP_SYSTEM_HEADERS})
target_compile_definitions(gnustep INTERFACE GNUSTEP GNU_RUNTIME=1 GNUSTEP_BASE_LIBRARY=1 GNU_GUI_LIBRARY=1)
target_compile_options(gnustep INTERFACE
  $<$<COMPILE_LANGUAGE:OBJC>:-fexceptions -fobjc-exceptions -D_NATIVE_OBJC_EXCEPTIONS -fconstant-string-class=NSConstantString -Wno-import>)
# Debian links with --as-needed, which drops GNUstep and leaves its classes unregistered.
target_link_options(gnustep INTERFACE -Wl,--no-as-needed -shared-libgcc -pthread -rdynamic)
target_link_libraries(gnustep INTERFACE gnustep-gui gnustep-base objc m)
