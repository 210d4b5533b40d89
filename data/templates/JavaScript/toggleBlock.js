/*
Shows a hidden element (by its ID) or hides a shown one: for folding menus, answers of a FAQ and the like.
Copyright (c) Weboria authors, GPL-3.0-or-later
*/
function toggleBlock(id) {
  var el = document.getElementById(id);
  if (el) el.style.display = (el.style.display == "none") ? "" : "none";
  return false;
}
