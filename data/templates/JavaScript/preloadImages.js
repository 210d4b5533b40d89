/*
Loads pictures in the background so that they appear at once when needed (roll-overs, galleries).
Pass the addresses of the pictures as arguments.
Copyright (c) Weboria authors, GPL-3.0-or-later
*/
function preloadImages() {
  var loaded = [];
  for (var i = 0; i < arguments.length; i++) {
    loaded[i] = new Image();
    loaded[i].src = arguments[i];
  }
  return loaded;
}
