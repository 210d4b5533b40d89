<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CollectionEditorForm</name>
    <message>
        <source>The component &quot;%1&quot; has changes that are not applied yet.
Apply them?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Cannot unpack &quot;%1&quot; into %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The menu group &quot;%1&quot; cannot be made: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyfoldStart</name>
    <message>
        <source>That was the last of %1 tries: the password manager ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workshop&apos;s profile file %1 names no owner, so there are no records to open. Start the workshop once to set it up.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PackEditor</name>
    <message>
        <source>%1 is not a collection: it has no [%2] section.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordGenerator</name>
    <message>
        <source>%1 characters, strength %2 bits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QlDocument</name>
    <message>
        <source>untitled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupScript</name>
    <message>
        <source>the file is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;appname&quot; is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder named by &quot;baseroot&quot; cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;toolcount&quot; does not match the programs described.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFirstPassForm</name>
    <message>
        <source>Secure access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The password manager keeps the records of &lt;b&gt;%1&lt;/b&gt; sealed under %1&apos;s password, and no password is set for %1 yet.&lt;/p&gt;&lt;p&gt;Choose one now. It is also the password the workshop asks of %1 when it is set to ask for passwords, and it opens these records from now on. Without it the records cannot be read, so keep it safe.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Repeat it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Makes a password of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>%1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
