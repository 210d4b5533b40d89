<?php
// A page made by PHP: the title and the date of the server.
$title = "Hello";
?>
<!DOCTYPE html PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">
<HTML>
<HEAD>
 <TITLE><?php echo htmlspecialchars($title); ?></TITLE>
</HEAD>
<BODY>
<P>Today is <?php echo date("d.m.Y"); ?>.</P>
</BODY>
</HTML>
