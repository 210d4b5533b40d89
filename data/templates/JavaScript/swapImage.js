/*
Swaps the picture of an IMG element (by its ID) for another one; call it again to swap back.
For roll-overs: onmouseover="swapImage('logo', 'logo2.gif')".
Copyright (c) Weboria authors, GPL-3.0-or-later
*/
function swapImage(id, src) {
  var img = document.getElementById(id);
  if (!img) return;
  if (!img.getAttribute("data-original")) img.setAttribute("data-original", img.src);
  img.src = src ? src : img.getAttribute("data-original");
}
