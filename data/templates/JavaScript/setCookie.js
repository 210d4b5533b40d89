/*
Stores a cookie for the whole site.
Arguments: name, value and the number of days to keep it (0 or none: until the browser closes).
Copyright (c) Weboria authors, GPL-3.0-or-later
*/
function setCookie(name, value, days) {
  var text = encodeURIComponent(name) + "=" + encodeURIComponent(value) + "; path=/";
  if (days) {
    var date = new Date();
    date.setTime(date.getTime() + days * 24 * 60 * 60 * 1000);
    text += "; expires=" + date.toUTCString();
  }
  document.cookie = text;
}
