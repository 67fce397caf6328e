# Fails when an include runs the wrong way: host -> game folders -> tools -> platform.

function(forbid files folders)
  file(GLOB_RECURSE paths "${SOURCE}/${files}")
  foreach(path IN LISTS paths)
    file(STRINGS "${path}" lines REGEX "^#include [\"<](${folders})/")
    foreach(line IN LISTS lines)
      message(SEND_ERROR "${path} may not ${line}")
    endforeach()
  endforeach()
endfunction()

forbid("platform/*" "tools|core|cases|games|services|host|SDL2")
forbid("tools/*" "core|cases|games|services|host|SDL2")
forbid("core/*.h" "cases|games|services")
foreach(folder core cases games services)
  forbid("${folder}/*" "host|SDL2")
endforeach()
