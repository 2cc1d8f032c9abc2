# Sourced by the scripts that run the program in a real window: start_x_desktop <folder> starts an X server on a
# free display (Xvfb) with a window manager (openbox), logs both into <folder>, adds their ids to the caller's
# `pids` array for its clean-up and exports DISPLAY.
start_x_desktop() {
  local folder="$1" display_number
  # The server picks a free display and names it on descriptor 3.
  mkfifo "$folder/display"
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$folder/display" 2>"$folder/xvfb.log" &
  pids+=($!)
  read -r display_number <"$folder/display"
  export DISPLAY=":$display_number"
  openbox --sm-disable 2>"$folder/openbox.log" &
  pids+=($!)
}
