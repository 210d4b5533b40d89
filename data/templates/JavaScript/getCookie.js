/*
Reads a cookie of the page by its name.
Returns the decoded value, or null when the cookie is not set.
Copyright (c) Weboria authors, GPL-3.0-or-later
*/
function getCookie(name) {
  var pairs = document.cookie ? document.cookie.split("; ") : [];
  for (var i = 0; i < pairs.length; i++) {
    var eq = pairs[i].indexOf("=");
    if (decodeURIComponent(pairs[i].substring(0, eq)) == name)
      return decodeURIComponent(pairs[i].substring(eq + 1));
  }
  return null;
}
