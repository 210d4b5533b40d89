/*
Opens a page in a new window of the given width and height, centred on the screen.
Use it in a link: onclick="return openWindow(this.href, 400, 300)".
Copyright (c) Weboria authors, GPL-3.0-or-later
*/
function openWindow(url, width, height) {
  var left = Math.max(0, Math.round((screen.width - width) / 2));
  var top = Math.max(0, Math.round((screen.height - height) / 2));
  var w = window.open(url, "_blank", "width=" + width + ",height=" + height +
                      ",left=" + left + ",top=" + top + ",resizable=yes,scrollbars=yes");
  if (w) w.focus();
  return !w;
}
