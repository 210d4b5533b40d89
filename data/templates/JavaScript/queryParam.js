/*
Reads a parameter of the page's address (the part after "?") by its name.
Returns the decoded value or an empty text.
Copyright (c) Weboria authors, GPL-3.0-or-later
*/
function queryParam(name) {
  var pairs = window.location.search.substring(1).split("&");
  for (var i = 0; i < pairs.length; i++) {
    var eq = pairs[i].indexOf("=");
    var key = eq < 0 ? pairs[i] : pairs[i].substring(0, eq);
    if (decodeURIComponent(key) == name)
      return eq < 0 ? "" : decodeURIComponent(pairs[i].substring(eq + 1).replace(/\+/g, " "));
  }
  return "";
}
