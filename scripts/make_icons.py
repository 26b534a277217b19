#!/usr/bin/env python3
"""Writes the program's button pictures and message symbols as SVG files.

Every picture is composed here from a few simple signs (check marks, arrows,
documents, folders, ...) on a 24 x 24 grid; run it again after changing a
sign. Output: controls/icons/kind_NN.svg (button kinds 1..87 in kind order),
small_N.svg (two 16-pixel pictures) and symbol_NN.svg (50 message symbols).
"""
import math
import os
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "controls", "icons")

GREEN, DGREEN = "#3a9d23", "#23661a"
RED, DRED = "#d9302a", "#8e1a16"
BLUE, DBLUE = "#2f6fc9", "#1a437f"
LBLUE = "#5fb4ef"
YELLOW, DYELLOW = "#f3c623", "#a67f00"
ORANGE = "#ee8a1c"
GREY, DGREY = "#9a9a9a", "#4d4d4d"
PAPER, LINE = "#ffffff", "#6b6b6b"


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">'
            + body + "</svg>\n")


def check(c=GREEN, d=DGREEN, s=1.0, dx=0, dy=0):
    return (f'<g transform="translate({dx} {dy}) scale({s})"><path d="M3 13 L9 19 L21 5" fill="none" '
            f'stroke="{d}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M3 13 L9 19 L21 5" fill="none" stroke="{c}" stroke-width="3" '
            'stroke-linecap="round" stroke-linejoin="round"/></g>')


def cross(c=RED, d=DRED, s=1.0, dx=0, dy=0):
    p = "M5 5 L19 19 M19 5 L5 19"
    return (f'<g transform="translate({dx} {dy}) scale({s})"><path d="{p}" stroke="{d}" stroke-width="5" '
            f'stroke-linecap="round"/><path d="{p}" stroke="{c}" stroke-width="3" stroke-linecap="round"/></g>')


def disc(c, d, r=10, cx=12, cy=12):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{c}" stroke="{d}" stroke-width="1.2"/>'


def letter(t, c="#ffffff", size=15, x=12, y=17.5, weight="bold", family="DejaVu Sans"):
    return (f'<text x="{x}" y="{y}" font-family="{family}" font-size="{size}" font-weight="{weight}" '
            f'fill="{c}" text-anchor="middle">{t}</text>')


def info_sign(c=BLUE, d=DBLUE):
    return (disc(c, d) + '<circle cx="12" cy="7" r="1.8" fill="#fff"/>'
            '<rect x="10.4" y="10" width="3.2" height="9" rx="1" fill="#fff"/>')


def question(c=BLUE, d=DBLUE, fg="#ffffff"):
    return disc(c, d) + letter("?", fg, 16, 12, 18)


def arrow(angle, c=BLUE, d=DBLUE, s=1.0, dx=0, dy=0, bar=False):
    # An arrow pointing right, turned clockwise by angle degrees.
    body = (f'<path d="M3 9.5 H12 V4.5 L20.5 12 L12 19.5 V14.5 H3 Z" fill="{c}" stroke="{d}" '
            'stroke-width="1.2" stroke-linejoin="round"/>')
    if bar:
        body = (f'<path d="M1.5 9.5 H9.5 V4.5 L17 12 L9.5 19.5 V14.5 H1.5 Z" fill="{c}" stroke="{d}" '
                f'stroke-width="1.2" stroke-linejoin="round"/><rect x="18.5" y="3.5" width="3" height="17" '
                f'fill="{c}" stroke="{d}" stroke-width="1"/>')
    return f'<g transform="translate({dx} {dy}) scale({s}) rotate({angle} 12 12)">{body}</g>'


def dbl_arrow(angle, c=BLUE, d=DBLUE):
    chev = lambda x: (f'<path d="M{x} 4 L{x + 8} 12 L{x} 20" fill="none" stroke="{d}" stroke-width="4.6" '
                      f'stroke-linecap="round" stroke-linejoin="round"/><path d="M{x} 4 L{x + 8} 12 L{x} 20" '
                      f'fill="none" stroke="{c}" stroke-width="2.8" stroke-linecap="round" stroke-linejoin="round"/>')
    return f'<g transform="rotate({angle} 12 12)">{chev(4)}{chev(11)}</g>'


def circ_arrow(c=GREEN, d=DGREEN, both=True, reverse=False):
    arc = ('<path d="M19 12 A7 7 0 1 1 14.5 5.5" fill="none" stroke="{d}" stroke-width="4.4"/>'
           '<path d="M19 12 A7 7 0 1 1 14.5 5.5" fill="none" stroke="{c}" stroke-width="2.6"/>'
           '<path d="M12 1.5 L19.5 5 L13.5 10 Z" fill="{c}" stroke="{d}" stroke-width="1"/>')
    body = arc.format(c=c, d=d)
    if both:
        body = ('<g transform="scale(0.95) translate(0.6 0.6)">' + body + "</g>")
    g = f'<g transform="scale(-1 1) translate(-24 0)">{body}</g>' if reverse else body
    return g


def curved(reverse=False, c=BLUE, d=DBLUE):
    body = (f'<path d="M20 19 C20 10 14 8 8 8" fill="none" stroke="{d}" stroke-width="4.4" stroke-linecap="round"/>'
            f'<path d="M20 19 C20 10 14 8 8 8" fill="none" stroke="{c}" stroke-width="2.6" stroke-linecap="round"/>'
            f'<path d="M2.5 8 L9.5 2.5 L9.5 13.5 Z" fill="{c}" stroke="{d}" stroke-width="1" stroke-linejoin="round"/>')
    return f'<g transform="scale(-1 1) translate(-24 0)">{body}</g>' if reverse else body


def document(x=4, y=2, w=15, h=20, fill=PAPER):
    f = 5
    return (f'<path d="M{x} {y} H{x + w - f} L{x + w} {y + f} V{y + h} H{x} Z" fill="{fill}" stroke="{LINE}" '
            f'stroke-width="1.2" stroke-linejoin="round"/><path d="M{x + w - f} {y} V{y + f} H{x + w}" '
            f'fill="#dcdcdc" stroke="{LINE}" stroke-width="1"/>'
            + "".join(f'<path d="M{x + 3} {yy} H{x + w - 3}" stroke="#b0b0b0" stroke-width="1"/>'
                      for yy in range(y + 9, y + h - 2, 3)))


def folder(open_=False, c="#f5c542", d="#a87a12"):
    back = f'<path d="M2 5 H9 L11 7 H21 V20 H2 Z" fill="{c}" stroke="{d}" stroke-width="1.2" stroke-linejoin="round"/>'
    front = (f'<path d="M2 20 L5 10 H23 L20 20 Z" fill="#ffe08a" stroke="{d}" stroke-width="1.2" '
             'stroke-linejoin="round"/>' if open_ else
             f'<rect x="2" y="9" width="19" height="11" fill="#ffd866" stroke="{d}" stroke-width="1.2"/>')
    return back + front


def floppy(c=BLUE, d=DBLUE):
    return (f'<path d="M3 3 H18 L21 6 V21 H3 Z" fill="{c}" stroke="{d}" stroke-width="1.2" stroke-linejoin="round"/>'
            '<rect x="6.5" y="3.5" width="10" height="6" fill="#e8e8e8"/><rect x="13" y="4.5" width="2" height="4" '
            f'fill="{d}"/><rect x="5.5" y="13" width="13" height="8" fill="#ffffff" stroke="{d}" stroke-width="0.8"/>')


def printer():
    return ('<rect x="6" y="2.5" width="12" height="7" fill="#fff" stroke="#6b6b6b" stroke-width="1.2"/>'
            '<rect x="2" y="9" width="20" height="9" rx="2" fill="#bdbdbd" stroke="#555" stroke-width="1.2"/>'
            '<rect x="6" y="14" width="12" height="7.5" fill="#fff" stroke="#6b6b6b" stroke-width="1.2"/>'
            '<circle cx="18.5" cy="11.5" r="1" fill="#3a9d23"/>')


def gear(c="#8a8a8a", d="#4d4d4d", cx=12, cy=12, r=8):
    pts = []
    for i in range(16):
        a = math.pi * 2 * i / 16
        rr = r if i % 2 == 0 else r * 0.72
        pts.append(f"{cx + rr * math.cos(a):.2f} {cy + rr * math.sin(a):.2f}")
    return (f'<path d="M{" L".join(pts)} Z" fill="{c}" stroke="{d}" stroke-width="1.2" stroke-linejoin="round"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.3:.2f}" fill="#fff" stroke="{d}" stroke-width="1"/>')


def picture():
    return ('<rect x="2" y="4" width="20" height="16" fill="#bfe3ff" stroke="#555" stroke-width="1.2"/>'
            '<circle cx="16.5" cy="8.5" r="2" fill="#f3c623"/>'
            '<path d="M2.6 19.4 L8.5 11 L13 16.5 L15.5 13.5 L21.4 19.4 Z" fill="#3a9d23"/>')


def smiley():
    return ('<circle cx="11" cy="11" r="9" fill="#f3c623" stroke="#a67f00" stroke-width="1.2"/>'
            '<circle cx="8" cy="9" r="1.3" fill="#4d3a00"/><circle cx="14" cy="9" r="1.3" fill="#4d3a00"/>'
            '<path d="M6.5 13 Q11 18 15.5 13" fill="none" stroke="#4d3a00" stroke-width="1.5" stroke-linecap="round"/>')


def pencil(dx=0, dy=0, s=1.0):
    return (f'<g transform="translate({dx} {dy}) scale({s})"><path d="M4 20 L5.5 15 L16 4.5 L19.5 8 L9 18.5 Z" '
            'fill="#f3c623" stroke="#8a6500" stroke-width="1.2" stroke-linejoin="round"/>'
            '<path d="M4 20 L5.5 15 L9 18.5 Z" fill="#f0d2a8"/><path d="M16 4.5 L19.5 8 L21 6.5 L17.5 3 Z" '
            'fill="#e46b6b" stroke="#8a2b2b" stroke-width="1"/></g>')


def badge_plus(c=GREEN, d=DGREEN):
    return (f'<circle cx="18" cy="18" r="5.5" fill="{c}" stroke="{d}" stroke-width="1"/>'
            '<path d="M18 15 V21 M15 18 H21" stroke="#fff" stroke-width="2"/>')


def badge_cross():
    return (f'<circle cx="18" cy="18" r="5.5" fill="{RED}" stroke="{DRED}" stroke-width="1"/>'
            '<path d="M16 16 L20 20 M20 16 L16 20" stroke="#fff" stroke-width="2"/>')


def badge_star(cx=18, cy=6, r=5.5):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.2f} {cy + rr * math.sin(a):.2f}")
    return f'<path d="M{" L".join(pts)} Z" fill="{YELLOW}" stroke="{DYELLOW}" stroke-width="1" stroke-linejoin="round"/>'


def magnifier(sign=None, dx=0, dy=0, s=1.0):
    body = ('<path d="M14 14 L21 21" stroke="#6b4a1c" stroke-width="4" stroke-linecap="round"/>'
            '<circle cx="9.5" cy="9.5" r="7" fill="#dff1ff" stroke="#4d4d4d" stroke-width="2"/>')
    if sign == "+":
        body += '<path d="M9.5 5.5 V13.5 M5.5 9.5 H13.5" stroke="#1a437f" stroke-width="2.2"/>'
    elif sign == "-":
        body += '<path d="M5.5 9.5 H13.5" stroke="#1a437f" stroke-width="2.2"/>'
    return f'<g transform="translate({dx} {dy}) scale({s})">{body}</g>'


def star(c=YELLOW, d=DYELLOW):
    return badge_star(12, 12.5, 10.5).replace(YELLOW, c).replace(DYELLOW, d)


def thumb(down=False):
    body = ('<path d="M7 10 L11 3 C13 3 13.5 4.5 13 7 L12.5 9 H19 C20.5 9 21.5 10.5 21 12 L19 19 C18.5 20.5 17.5 21 16 21 '
            'H7 Z" fill="#f0c58a" stroke="#8a5a1c" stroke-width="1.2" stroke-linejoin="round"/>'
            '<rect x="2" y="10" width="5" height="11" fill="#2f6fc9" stroke="#1a437f" stroke-width="1.2"/>')
    return f'<g transform="rotate(180 12 12)">{body}</g>' if down else body


def wrench(dx=0, dy=0, s=1.0):
    return (f'<g transform="translate({dx} {dy}) scale({s})"><path d="M15 2.5 A5.5 5.5 0 0 0 10.5 10 L3 17.5 '
            'A2.1 2.1 0 0 0 6.5 21 L14 13.5 A5.5 5.5 0 0 0 21.5 9 L18 11 L15 10 L14 7 L17 3 Z" fill="#a8a8a8" '
            'stroke="#4d4d4d" stroke-width="1.2" stroke-linejoin="round"/></g>')


def scissors():
    return ('<path d="M8 15 L18 2 M16 15 L6 2" stroke="#6b6b6b" stroke-width="2.2" stroke-linecap="round"/>'
            '<circle cx="6.5" cy="18" r="3.5" fill="none" stroke="#d9302a" stroke-width="2.2"/>'
            '<circle cx="17.5" cy="18" r="3.5" fill="none" stroke="#d9302a" stroke-width="2.2"/>')


def clipboard():
    return ('<rect x="4" y="4" width="16" height="18" rx="1.5" fill="#c58a43" stroke="#6b4a1c" stroke-width="1.2"/>'
            '<rect x="7" y="7" width="10" height="13" fill="#fff" stroke="#888" stroke-width="0.8"/>'
            '<rect x="8.5" y="2" width="7" height="4" rx="1" fill="#bdbdbd" stroke="#555" stroke-width="1"/>')


def scanner():
    return ('<path d="M2 12 H22 V19 H2 Z" fill="#bdbdbd" stroke="#555" stroke-width="1.2"/>'
            '<path d="M3 12 L21 5 L22 7 L5 12" fill="#8fc8ff" stroke="#1a437f" stroke-width="1"/>'
            '<rect x="4" y="14.5" width="12" height="1.5" fill="#3a9d23"/>')


def door():
    return ('<rect x="4" y="2.5" width="11" height="19" fill="#b3773a" stroke="#6b4a1c" stroke-width="1.2"/>'
            '<circle cx="12.5" cy="12" r="1" fill="#f3c623"/>')


def palette():
    return ('<path d="M12 2 C6 2 2 6.5 2 12 C2 17.5 6 22 11 22 C13 22 13.5 20.5 12.5 19 C11.5 17.5 12.5 16 14.5 16 '
            'H17 C20 16 22 14 22 11 C22 6 17.5 2 12 2 Z" fill="#f0d9b5" stroke="#8a6a3a" stroke-width="1.2"/>'
            '<circle cx="7" cy="11" r="2" fill="#d9302a"/><circle cx="10" cy="6.5" r="2" fill="#f3c623"/>'
            '<circle cx="15.5" cy="6.5" r="2" fill="#3a9d23"/><circle cx="18" cy="11" r="2" fill="#2f6fc9"/>')


def sliders():
    return "".join(f'<path d="M3 {y} H21" stroke="#4d4d4d" stroke-width="2"/>'
                   f'<rect x="{x}" y="{y - 2.5}" width="4" height="5" fill="{c}" stroke="#1a437f" stroke-width="1"/>'
                   for y, x, c in ((5, 14, BLUE), (12, 5, GREEN), (19, 11, ORANGE)))


def book():
    return ('<path d="M3 4 H10 C11 4 12 5 12 6 V21 C12 20 11 19 10 19 H3 Z" fill="#2f6fc9" stroke="#1a437f" stroke-width="1.2"/>'
            '<path d="M21 4 H14 C13 4 12 5 12 6 V21 C12 20 13 19 14 19 H21 Z" fill="#5fb4ef" stroke="#1a437f" stroke-width="1.2"/>'
            + letter("?", "#fff", 10, 7, 15) + letter("?", "#fff", 10, 17, 15))


def sort_az():
    return (letter("A", BLUE, 10, 7, 10, family="DejaVu Sans") + letter("Z", BLUE, 10, 7, 21)
            + arrow(90, GREEN, DGREEN, 0.6, 8.5, 4.5))


def select_all():
    return ('<rect x="3" y="3" width="18" height="18" fill="#dff1ff" stroke="#1a437f" stroke-width="1.5" '
            'stroke-dasharray="3 2"/>' + check(s=0.6, dx=4.8, dy=5))


def font_a():
    return letter("A", "#1a437f", 20, 10.5, 20, family="DejaVu Serif") + '<path d="M14 21 H22" stroke="#d9302a" stroke-width="2"/>'


def lightning():
    return '<path d="M14 1.5 L4 13.5 H11 L9 22.5 L20 9.5 H13 Z" fill="#f3c623" stroke="#a67f00" stroke-width="1.2" stroke-linejoin="round"/>'


def stop_sign():
    pts = " ".join(f"{12 + 10.5 * math.cos(math.pi / 8 + i * math.pi / 4):.2f},{12 + 10.5 * math.sin(math.pi / 8 + i * math.pi / 4):.2f}"
                   for i in range(8))
    return (f'<polygon points="{pts}" fill="{RED}" stroke="{DRED}" stroke-width="1.2"/>'
            '<rect x="5.5" y="10" width="13" height="4" fill="#fff"/>')


def eraser():
    return ('<path d="M3 16 L12 5 L21 12 L14 20 H8 Z" fill="#f08da0" stroke="#8a2b44" stroke-width="1.2" '
            'stroke-linejoin="round"/><path d="M3 16 L8 20 H14 L16.5 17 L8 10 Z" fill="#fff" stroke="#8a2b44" '
            'stroke-width="1.2" stroke-linejoin="round"/><path d="M3 22 H21" stroke="#888" stroke-width="1"/>')


def minus_doc():
    return document() + cross(s=0.55, dx=10, dy=10)


def cloud():
    return ('<path d="M6 18 A4.5 4.5 0 0 1 6 9 A6 6 0 0 1 17.5 8 A5 5 0 0 1 18 18 Z" fill="#dff1ff" stroke="#2f6fc9" '
            'stroke-width="1.4"/>' + arrow(90, GREEN, DGREEN, 0.55, 5.5, 8))


def tray_down():
    return ('<path d="M2 15 V21 H22 V15" fill="none" stroke="#4d4d4d" stroke-width="2"/>'
            + arrow(90, GREEN, DGREEN, 0.8, 2.4, 0))


def swap():
    return arrow(0, GREEN, DGREEN, 0.6, 4, 0) + arrow(180, BLUE, DBLUE, 0.6, 5.5, 9.5)


def uturn():
    return ('<path d="M8 7 H15 A5 5 0 0 1 15 17 H6" fill="none" stroke="#1a437f" stroke-width="4.4" stroke-linecap="round"/>'
            '<path d="M8 7 H15 A5 5 0 0 1 15 17 H6" fill="none" stroke="#2f6fc9" stroke-width="2.6" stroke-linecap="round"/>'
            '<path d="M1.5 7 L9 1.5 V12.5 Z" fill="#2f6fc9" stroke="#1a437f" stroke-width="1" stroke-linejoin="round"/>')


def continue_btn(c, d):
    return disc(c, d) + '<path d="M9.5 6 L16.5 12 L9.5 18 Z" fill="#fff"/>'


def window_cross():
    return ('<rect x="2" y="3" width="20" height="18" fill="#fff" stroke="#4d4d4d" stroke-width="1.2"/>'
            '<rect x="2" y="3" width="20" height="4" fill="#2f6fc9"/>' + cross(s=0.55, dx=5.4, dy=7.8))


KINDS = [
    check(),                                    # 1 OK
    cross(),                                    # 2 Abbrechen
    question(),                                 # 3 Hilfe
    disc("#e8f6e4", GREEN) + check(s=0.75, dx=3, dy=3),   # 4 Ja
    disc("#fde8e7", RED) + cross(s=0.7, dx=3.6, dy=3.6),  # 5 Nein
    window_cross(),                             # 6 Schließen
    stop_sign(),                                # 7 Abbrechen (abort)
    circ_arrow(ORANGE, "#8a4c00", both=False),  # 8 Wiederholen
    arrow(0, GREY, DGREY, bar=True),            # 9 Ignorieren
    check(s=0.7, dx=0, dy=0) + check(s=0.7, dx=7, dy=7),  # 10 Alle
    arrow(180),                                 # 11 Zurück
    door() + arrow(0, GREEN, DGREEN, 0.55, 10.5, 5.5),     # 12 Beenden
    cross(s=0.9, dx=1.2, dy=1.2),               # 13 Entfernen
    eraser(),                                   # 14 Löschen
    document() + badge_star(),                  # 15 Neu
    document() + pencil(8, 8, 0.65),            # 16 Bearbeiten
    info_sign(),                                # 17 Infos
    question(YELLOW, DYELLOW, "#4d3a00"),       # 18 Hilfe (new)
    palette(),                                  # 19 Farbe
    '<path d="M2 3 H22 V16 H11 L5 21 V16 H2 Z" fill="#5fb4ef" stroke="#1a437f" stroke-width="1.2" '
    'stroke-linejoin="round"/>' + letter("?", "#fff", 12, 12, 14),  # 20 Infos (question)
    check(),                                    # 21 grüner Haken
    check(YELLOW, DYELLOW),                     # 22 gelber Haken
    arrow(-90), arrow(90), arrow(180), arrow(0),  # 23..26 Pfeile
    printer(),                                  # 27 Drucken
    printer() + check(s=0.5, dx=11, dy=11),     # 28 Drucker auswählen
    printer() + gear(cx=18, cy=18, r=5),        # 29 Drucker einrichten
    printer() + arrow(0, GREEN, DGREEN, 0.5, 12, 11),  # 30 Druck starten
    gear(),                                     # 31 Optionen
    font_a(),                                   # 32 Schrift
    arrow(-90, bar=True), arrow(90, bar=True),  # 33, 34 ganz nach oben / unten
    document() + badge_star(),                  # 35 neue Datei
    folder(True),                               # 36 Öffnen
    floppy(),                                   # 37 Speichern
    floppy() + pencil(8, 8, 0.65),              # 38 Speichern unter
    curved(),                                   # 39 Rückgängig
    scissors(),                                 # 40 Ausschneiden
    document(2, 1, 13, 16) + document(9, 6, 13, 16),  # 41 Kopieren
    clipboard(),                                # 42 Einfügen
    arrow(180, bar=True), arrow(0, bar=True),   # 43, 44 Anfang / Ende
    minus_doc(),                                # 45 Löschen (edit)
    curved(True),                               # 46 Wiederholen (redo)
    circ_arrow(),                               # 47 Aktualisieren
    sort_az(),                                  # 48 Sortieren
    folder() + badge_star(),                    # 49 Neuer Ordner
    folder() + magnifier(None, 9, 9, 0.6),      # 50 Ordner auswählen
    book(),                                     # 51 Hilfe-Inhalt
    gear(BLUE, DBLUE),                          # 52 Optionen 2
    sliders(),                                  # 53 Optionen 3
    uturn(),                                    # 54 Zurück (go back)
    picture(),                                  # 55 Bild
    picture() + badge_plus(),                   # 56 Bild hinzufügen
    picture() + badge_cross(),                  # 57 Bild entfernen
    picture() + pencil(8, 8, 0.65),             # 58 Bild bearbeiten
    scanner(),                                  # 59 Scanner
    dbl_arrow(180), dbl_arrow(0), dbl_arrow(-90), dbl_arrow(90),  # 60..63
    magnifier("+"), magnifier("-"),             # 64, 65 Zoom
    star(),                                     # 66 gelber Stern
    check(BLUE, DBLUE),                         # 67 blauer Haken
    circ_arrow(BLUE, DBLUE),                    # 68 Aktualisieren 2
    circ_arrow(ORANGE, "#8a4c00", reverse=True),  # 69 Aktualisieren 3
    swap(),                                     # 70 Ersetzen
    circ_arrow(YELLOW, DYELLOW),                # 71 gelbes Aktualisieren
    tray_down(),                                # 72 Download
    cloud(),                                    # 73 Download 2
    thumb(), thumb(True),                       # 74, 75 Zustimmen / Ablehnen
    wrench(),                                   # 76 Werkzeuge
    lightning(),                                # 77 Ausführen
    continue_btn(GREEN, DGREEN), continue_btn(BLUE, DBLUE), continue_btn(LBLUE, BLUE),  # 78..80 Weiter
    gear(cx=9, cy=9, r=7) + wrench(9, 9, 0.6),  # 81 Einstellungen
    smiley(),                                   # 82 Piktogramm
    smiley() + badge_plus(),                    # 83 Piktogramm hinzufügen
    smiley() + badge_cross(),                   # 84 Piktogramm entfernen
    smiley() + pencil(8, 8, 0.65),              # 85 Piktogramm bearbeiten
    smiley() + '<g transform="translate(11 11) scale(0.55)">' + folder(True) + "</g>",  # 86 Piktogramm laden
    select_all(),                               # 87 Alles auswählen
]

SMALL = [check(s=1.0), cross()]


def warning():
    return ('<path d="M12 1.5 L23 21.5 H1 Z" fill="#f3c623" stroke="#a67f00" stroke-width="1.2" stroke-linejoin="round"/>'
            '<rect x="10.6" y="7.5" width="2.8" height="8" rx="1" fill="#3a2a00"/><circle cx="12" cy="18.5" r="1.5" fill="#3a2a00"/>')


def error():
    return disc(RED, DRED, 11) + '<path d="M7.5 7.5 L16.5 16.5 M16.5 7.5 L7.5 16.5" stroke="#fff" stroke-width="2.6" stroke-linecap="round"/>'


def shape(kind, c, d):
    if kind == "disc":
        return disc(c, d, 11)
    if kind == "square":
        return f'<rect x="1.5" y="1.5" width="21" height="21" rx="4" fill="{c}" stroke="{d}" stroke-width="1.2"/>'
    if kind == "diamond":
        return f'<path d="M12 1 L23 12 L12 23 L1 12 Z" fill="{c}" stroke="{d}" stroke-width="1.2" stroke-linejoin="round"/>'
    return f'<path d="M12 1.5 L23 21.5 H1 Z" fill="{c}" stroke="{d}" stroke-width="1.2" stroke-linejoin="round"/>'


def own_symbol(n):
    # Signs of our own: a shape, a colour and a glyph chosen by the number.
    shapes = ["disc", "square", "diamond", "triangle"]
    colours = [(GREEN, DGREEN), (BLUE, DBLUE), (ORANGE, "#8a4c00"), (GREY, DGREY), (LBLUE, BLUE), ("#9b59b6", "#5b2a70")]
    glyphs = ["!", "i", "?", "+", "-", "\u2713", "\u2605", "\u2192", "\u2190", "\u00d7", "\u2026"]
    kind = shapes[n % 4]
    c, d = colours[(n // 4) % len(colours)]
    y = 19.5 if kind == "triangle" else 17.5
    return shape(kind, c, d) + letter(glyphs[n % len(glyphs)], "#fff", 13 if kind == "triangle" else 15, 12, y)


SYMBOLS = []
for i in range(50):
    if i == 8:
        SYMBOLS.append(error())
    elif i == 19:
        SYMBOLS.append(info_sign())
    elif i == 25:
        SYMBOLS.append(warning())
    elif i == 45:
        SYMBOLS.append(disc(BLUE, DBLUE, 11) + letter("?", "#fff", 17, 12, 18.5))
    else:
        SYMBOLS.append(own_symbol(i))


# The 8 x 8 pattern that fills a colour box showing the transparent colour.
PATTERN = ('<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8">'
           '<rect width="8" height="8" fill="#ffffff"/><rect width="4" height="4" fill="#c0c0c0"/>'
           '<rect x="4" y="4" width="4" height="4" fill="#c0c0c0"/></svg>\n')


def main():
    assert len(KINDS) == 87, len(KINDS)
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "zk_transparent.svg"), "w", encoding="utf-8") as f:
        f.write(PATTERN)
    files = []
    for prefix, items in (("kind", KINDS), ("small", SMALL), ("symbol", SYMBOLS)):
        for i, body in enumerate(items):
            name = f"{prefix}_{i + (1 if prefix == 'kind' else 0):02d}.svg"
            with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
                f.write(svg(body))
            files.append(name)
    if "--list" in sys.argv:
        print("\n".join(files))


if __name__ == "__main__":
    main()
