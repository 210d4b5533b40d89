/*
Removes a cookie of the site by its name.
Copyright (c) Weboria authors, GPL-3.0-or-later
*/
function deleteCookie(name) {
  document.cookie = encodeURIComponent(name) + "=; path=/; expires=Thu, 01 Jan 1970 00:00:00 GMT";
}
