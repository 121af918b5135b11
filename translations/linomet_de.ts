<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AlphaDialog</name>
    <message>
        <location filename="../src/dialogs/alpha_dialog.cpp" line="+50" />
        <source>Change Ruler Transparency</source>
        <translation>Lineal-Transparenz ändern</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Ruler Transparency:</source>
        <translation>Transparenz des Lineals:</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Press 1 through 9 on the keyboard to change
the transparency in ten percent increments.
Press 0 to set the transparency to 100%.</source>
        <translation>Mit den Tasten 1 bis 9 ändern Sie die
Transparenz in Schritten von zehn Prozent.
Mit 0 wird die Transparenz 100 %.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <location filename="../src/app/app.cpp" line="+244" />
        <source>Linomet cannot save your settings.</source>
        <translation>Linomet kann Ihre Einstellungen nicht speichern.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>They belong in &quot;%1&quot;. What you change is lost when Linomet quits, unless the file can be written by then.</source>
        <translation>Sie gehören in „%1“. Was Sie ändern, geht beim Beenden von Linomet verloren, wenn die Datei bis dahin nicht geschrieben werden kann.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/command_line.cpp" line="+51" />
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Put both rulers and Linomet's windows back where a first start puts them, also in the Linomet that is running.</source>
        <translation>Beide Lineale und die Fenster von Linomet dorthin zurücksetzen, wo ein erster Start sie zeigt, auch im laufenden Linomet.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Turn measure mode on, or off when it is on, also in the Linomet that is running.</source>
        <translation>Den Messmodus einschalten, oder ausschalten, wenn er an ist, auch im laufenden Linomet.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Two rulers on the screen, to measure anything you see in pixels, inches, picas or centimetres.</source>
        <translation>Zwei Lineale auf dem Bildschirm, um alles, was Sie sehen, in Pixeln, Zoll, Picas oder Zentimetern zu messen.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Linomet opens no files: %1</source>
        <translation>Linomet öffnet keine Dateien: %1</translation>
    </message>
</context>
<context>
    <name>ConversionPage</name>
    <message>
        <location filename="../src/dialogs/conversion_page.cpp" line="+26" />
        <source>Use the default (72ppi)</source>
        <translation>Standardwert (72ppi)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Enter a custom value:</source>
        <translation>Eigener Wert:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Calculate ppi from screen size</source>
        <translation>ppi aus der Bildschirmgröße</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Use the size the screen reports</source>
        <translation>Gemeldete Bildschirmgröße</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Pixels Per Inch</source>
        <translation>Pixel pro Zoll</translation>
    </message>
    <message>
        <location line="+3" />
        <source>This is the standard ppi for web graphics.</source>
        <translation>Der übliche ppi-Wert für Web-Grafiken.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>ppi</source>
        <translation>ppi</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Enter your screen’s diagonal size in inches.</source>
        <translation>Bildschirmdiagonale in Zoll eingeben.</translation>
    </message>
    <message>
        <location line="+79" />
        <source>The system reports %1ppi for this screen.</source>
        <translation>Der Bildschirm meldet %1ppi.</translation>
    </message>
</context>
<context>
    <name>ConversionSettings</name>
    <message>
        <location filename="../src/desktop/conversion_settings.cpp" line="+45" />
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <location line="+121" />
        <source>inches = %1ppi</source>
        <translation>Zoll = %1ppi</translation>
    </message>
    <message>
        <location line="+7" />
        <source>If you know your screen's
diagonal size, enter it here.
This calculation works best
on LCD screens. On CRTs,
your mileage may vary.</source>
        <translation>Wenn Sie die Diagonale Ihres
Bildschirms kennen, geben Sie
sie hier ein. Die Rechnung
stimmt am besten bei LCDs;
bei Röhren weniger genau.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Your system reports the
physical size of the screen.
When it is right, an inch
on the ruler is an inch
on the glass.</source>
        <translation>Ihr System meldet die
physische Größe des Bildschirms.
Stimmt sie, ist ein Zoll
auf dem Lineal ein Zoll
auf dem Glas.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Linomet uses the value
specified here in order to
display conventional units
of measure (inches, picas,
and cm) on your display.</source>
        <translation>Linomet zeigt mit dem hier
angegebenen Wert die
üblichen Maßeinheiten
(Zoll, Picas und cm)
auf Ihrem Bildschirm.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>%1ppi cannot be used, so the rulers use
%2ppi. Values from 5 to 5000 work.</source>
        <translation>%1ppi ist nicht möglich, die Lineale nutzen
%2ppi. Werte von 5 bis 5000 gehen.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Setting this number too low may result in
an ugly-looking ruler. You've been warned.</source>
        <translation>Ein zu kleiner Wert kann das Lineal
hässlich aussehen lassen. Sie sind gewarnt.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>The system does not report the size of this screen.</source>
        <translation>Der Bildschirm meldet seine Größe nicht.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The system reports %1ppi for this screen, which cannot be its real size.</source>
        <translation>Der Bildschirm meldet %1ppi; das kann nicht stimmen.</translation>
    </message>
    <message>
        <location line="+22" />
        <source>%1: %2 pixels per inch</source>
        <translation>%1: %2 Pixel pro Zoll</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <location filename="../src/menu/menu.cpp" line="+35" />
        <source>Ruler</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Change Transparency…</source>
        <translation>Transparenz ändern…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Change Ruler Length…</source>
        <translation>Lineallänge ändern…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reset Ruler Places</source>
        <translation>Lineal-Positionen zurücksetzen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Quit Linomet</source>
        <translation>Linomet beenden</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Copy Measurement</source>
        <translation>Messung kopieren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Picas</source>
        <translation>Picas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Cycle Units</source>
        <translation>Einheiten durchschalten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Conversion Settings…</source>
        <translation>Umrechnung einstellen…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Unit Converter…</source>
        <translation>Einheitenrechner…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Interactive Tick Marks</source>
        <translation>Mitlaufende Markierung zeigen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Group Rulers</source>
        <translation>Lineale koppeln</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Align Rulers at Mouse Location</source>
        <translation>Lineale am Mauszeiger ausrichten</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Keep Rulers on Top</source>
        <translation>Lineale im Vordergrund halten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Measure Device Pixels</source>
        <translation>Gerätepixel messen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Measure Mode</source>
        <translation>Messmodus</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Help </source>
        <translation>Hilfe </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Linomet Help…</source>
        <translation>Linomet-Hilfe…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>About Linomet…</source>
        <translation>Über Linomet…</translation>
    </message>
</context>
<context>
    <name>Ruler</name>
    <message>
        <location filename="../src/ruler/ruler.cpp" line="+137" />
        <source>Click to close</source>
        <translation>Klicken zum Schließen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Drag to resize ruler</source>
        <translation>Ziehen, um die Länge zu ändern</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Alt-click or double-click to specify exact length</source>
        <translation>Alt-Klick oder Doppelklick für eine genaue Länge</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../src/ruler/ruler_design.cpp" line="+34" />
        <source>Centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../src/ruler/ruler_units.cpp" line="+26" />
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Click to cycle units</source>
        <translation>Klicken, um die Einheit zu wechseln</translation>
    </message>
    <message>
        <location line="+178" />
        <source>Click to ungroup rulers</source>
        <translation>Klicken, um die Lineale zu entkoppeln</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Click to group rulers</source>
        <translation>Klicken, um die Lineale zu koppeln</translation>
    </message>
    <message>
        <location filename="../src/ruler/ruler_design.cpp" line="-6" />
        <source>Hide Horizontal Ruler</source>
        <translation>Horizontales Lineal ausblenden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Bring Horizontal Ruler Forward</source>
        <translation>Horizontales Lineal nach vorn</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show Horizontal Ruler</source>
        <translation>Horizontales Lineal zeigen</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Hide Vertical Ruler</source>
        <translation>Vertikales Lineal ausblenden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Bring Vertical Ruler Forward</source>
        <translation>Vertikales Lineal nach vorn</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show Vertical Ruler</source>
        <translation>Vertikales Lineal zeigen</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location filename="../src/ruler/ruler_units.cpp" line="+1" />
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Picas</source>
        <translation>Picas</translation>
    </message>
</context>
<context>
    <name>SizeDialog</name>
    <message>
        <location filename="../src/dialogs/size_dialog.cpp" line="+52" />
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <location line="+2" />
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <location line="+2" />
        <source>picas</source>
        <translation>Picas</translation>
    </message>
    <message>
        <location line="+2" />
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Change Ruler Length</source>
        <translation>Lineallänge ändern</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Enter a new ruler length:</source>
        <translation>Neue Länge des Lineals:</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+4" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TipsWindow</name>
    <message>
        <location filename="../src/dialogs/about_page.cpp" line="+39" />
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <location line="+5" />
        <source>© 2026 the Linomet developers</source>
        <translation>© 2026 die Linomet-Entwickler</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Read me:</source>
        <translation>Lies mich:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send feedback to:</source>
        <translation>Rückmeldung an:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Thanks to everyone who tried the early versions and sent in ideas, fixes and reports of what went wrong.</source>
        <translation>Danke allen, die die frühen Versionen ausprobiert und Ideen, Korrekturen und Berichte über Fehler geschickt haben.</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Linomet is of course free, but I'd love it if you
made a small donation for my efforts.</source>
        <translation>Linomet ist natürlich kostenlos, aber über eine
kleine Spende für die Mühe freue ich mich.</translation>
    </message>
    <message>
        <location filename="../src/dialogs/features_page.cpp" line="+22" />
        <source>Close button</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unit of measure
Click to cycle through units</source>
        <translation>Maßeinheit
Klicken zum Wechseln</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Click in the empty area of the ruler to drag it around the screen</source>
        <translation>In die freie Fläche klicken und das Lineal über den Bildschirm ziehen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Use the interactive tick mark 
for more accurate measurements</source>
        <translation>Die mitlaufende Markierung 
misst genauer</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Click the lock icon to group or ungroup rulers</source>
        <translation>Schloss klicken: Lineale koppeln oder entkoppeln</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Drag the handle to resize the ruler. Option-click or double-click to specify an exact length</source>
        <translation>Am Griff ziehen ändert die Länge. Option-Klick oder Doppelklick für eine genaue Länge</translation>
    </message>
    <message>
        <location filename="../src/dialogs/help_art.cpp" line="+85" />
        <source>Built with Qt</source>
        <translation>Gebaut mit Qt</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Donate</source>
        <translation>Spenden</translation>
    </message>
    <message>
        <location filename="../src/dialogs/shortcuts_page.cpp" line="+35" />
        <source>H

V

P

I

K

C

U

G
</source>
        <translation>H

V

P

I

K

C

U

G
</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show or hide horizontal ruler

Show or hide vertical ruler

Measure in pixels

Measure in inches

Measure in picas

Measure in centimeters

Cycle through units of measure

Group or ungroup rulers
</source>
        <translation>Horizontales Lineal an/aus

Vertikales Lineal an/aus

In Pixeln messen

In Zoll messen

In Picas messen

In Zentimetern messen

Maßeinheiten durchschalten

Lineale koppeln oder entkoppeln
</translation>
    </message>
    <message>
        <location line="+5" />
        <source>T

Arrow
Keys

O

Tab

Space

Cmd-C

1-9
0

M</source>
        <translation>T

Pfeil-
tasten

O

Tab

Leer

Strg+C

1-9
0

M</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Show or hide interactive tick marks

Move ruler in single-pixel increments.
Use shift key to move ten pixels at a time.

Move ruler origin to mouse location

Temporarily hide rulers

Switch to other ruler

Copy ruler measurement to clipboard

Set ruler transparency in 10% increments.
Turn off ruler transparency.

Turn measure mode on or off (also Cmd-M)</source>
        <translation>Mitlaufende Markierung an/aus

Lineal pixelweise bewegen.
Mit Umschalt zehn Pixel auf einmal.

Nullpunkt des Lineals zum Mauszeiger

Lineale vorübergehend ausblenden

Zum anderen Lineal wechseln

Messung in die Zwischenablage kopieren

Transparenz in Schritten von 10 %.
Transparenz ausschalten.

Messmodus an/aus (auch Strg+M)</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+2" />
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <location line="-1" />
        <location line="+2" />
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <location filename="../src/dialogs/tips_window.cpp" line="+22" />
        <source>Ruler Features</source>
        <translation>Das Lineal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unit Conversion</source>
        <translation>Umrechnung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>About Linomet</source>
        <translation>Über Linomet</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Linomet Help</source>
        <translation>Linomet-Hilfe</translation>
    </message>
</context>
<context>
    <name>UnitConverter</name>
    <message>
        <location filename="../src/dialogs/unit_converter.cpp" line="+47" />
        <source>Unit Converter</source>
        <translation>Einheitenrechner</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Conversion Settings…</source>
        <translation>Umrechnung einstellen…</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Convert</source>
        <translation>Umrechnen</translation>
    </message>
</context>
<context>
    <name>measure::MeasureOverlay</name>
    <message>
        <location filename="../src/measure/measure_overlay.cpp" line="+46" />
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <location line="+15" />
        <source>%1: measuring the live screen, without edges</source>
        <translation>%1: misst den laufenden Bildschirm, ohne Kanten</translation>
    </message>
</context>
<context>
    <name>measure::PortalScreenshot</name>
    <message>
        <location filename="../src/measure/portal_screenshot.cpp" line="+40" />
        <source>The desktop portal gave no screenshot in time</source>
        <translation>Das Desktop-Portal hat nicht rechtzeitig ein Bildschirmfoto geliefert</translation>
    </message>
    <message>
        <location line="+26" />
        <source>There is no session bus</source>
        <translation>Es gibt keinen Sitzungsbus</translation>
    </message>
    <message>
        <location line="+32" />
        <source>This desktop has no screenshot portal</source>
        <translation>Dieser Desktop hat kein Portal für Bildschirmfotos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The desktop portal failed: %1</source>
        <translation>Das Desktop-Portal ist gescheitert: %1</translation>
    </message>
    <message>
        <location line="+18" />
        <source>The screenshot was not allowed</source>
        <translation>Das Bildschirmfoto wurde nicht erlaubt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The desktop portal could not take a screenshot</source>
        <translation>Das Desktop-Portal konnte kein Bildschirmfoto aufnehmen</translation>
    </message>
    <message>
        <location line="+10" />
        <source>The desktop portal's screenshot could not be read</source>
        <translation>Das Bildschirmfoto des Desktop-Portals ließ sich nicht lesen</translation>
    </message>
</context>
<context>
    <name>measure::ToolBar</name>
    <message>
        <location filename="../src/measure/tool_bar.cpp" line="+24" />
        <source>1 Spacing</source>
        <translation>1 Abstand</translation>
    </message>
    <message>
        <location line="+2" />
        <source>2 Horizontal</source>
        <translation>2 Horizontal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>3 Vertical</source>
        <translation>3 Vertikal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>4 Bounds</source>
        <translation>4 Umriss</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Tolerance %1 (wheel)</source>
        <translation>Toleranz %1 (Mausrad)</translation>
    </message>
</context>
</TS>
