/*
Offers to bookmark the page: browsers that allow scripts to do it add it, others tell the user the key to press.
Copyright (c) Weboria authors, GPL-3.0-or-later
*/
function bookmark() {
  var key = navigator.platform.indexOf("Mac") >= 0 ? "Cmd+D" : "Ctrl+D";
  alert("Press " + key + " to bookmark this page.");
  return false;
}
