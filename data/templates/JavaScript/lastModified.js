/*
Writes the date the page was last changed, as the browser reports it.
Put it where the date should appear: <SCRIPT>lastModified()</SCRIPT>.
Copyright (c) Weboria authors, GPL-3.0-or-later
*/
function lastModified() {
  var date = new Date(document.lastModified);
  document.write(isNaN(date.getTime()) ? document.lastModified : date.toLocaleDateString());
}
