#!/usr/bin/perl
# A CGI script answering with a small HTML page.
use strict;
use warnings;

print "Content-Type: text/html; charset=UTF-8\r\n\r\n";
print "<HTML><HEAD><TITLE>CGI</TITLE></HEAD>\n";
print "<BODY><P>Hello from Perl!</P></BODY></HTML>\n";
