#!/usr/bin/env python3
"""Writes the pictures of the program's commands, object kinds, page tabs and
panel groups as SVG files: dialogs/common/command_pictures/<name>.svg.

The pictures are composed on the 24 x 24 grid of the button pictures
(scripts/make_icons.py) from its signs and a few of their own, so that both
sets look alike. Which list and image number shows which picture is told by
the table in dialogs/common/image_lists.cpp; run this script again after
changing or adding a picture.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_icons as mi  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "dialogs", "common", "command_pictures")

GREEN, DGREEN = mi.GREEN, mi.DGREEN
RED, DRED = mi.RED, mi.DRED
BLUE, DBLUE = mi.BLUE, mi.DBLUE
LBLUE = mi.LBLUE
YELLOW, DYELLOW = mi.YELLOW, mi.DYELLOW
ORANGE, DORANGE = mi.ORANGE, "#8a4c00"
GREY, DGREY = mi.GREY, mi.DGREY
LINE = mi.LINE
PALE = "#dff1ff"


def g(body, dx=0, dy=0, s=1.0):
    return f'<g transform="translate({dx} {dy}) scale({s})">{body}</g>'


def rect(x, y, w, h, fill="#fff", stroke=LINE, sw=1.2, rx=0, extra=""):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{sw}"{extra}/>')


def line(x1, y1, x2, y2, c=LINE, w=1.2, extra=""):
    return f'<path d="M{x1} {y1} L{x2} {y2}" stroke="{c}" stroke-width="{w}" stroke-linecap="round"{extra}/>'


def text(t, c=DBLUE, size=10, x=12, y=16, family="DejaVu Sans", weight="bold"):
    return mi.letter(t, c, size, x, y, weight, family)


def badge_minus():
    return (f'<circle cx="18" cy="18" r="5.5" fill="{RED}" stroke="{DRED}" stroke-width="1"/>'
            '<path d="M15 18 H21" stroke="#fff" stroke-width="2"/>')


def badge_number(n, c=BLUE, d=DBLUE, cx=18, cy=18):
    return (f'<circle cx="{cx}" cy="{cy}" r="5.5" fill="{c}" stroke="{d}" stroke-width="1"/>'
            + text(str(n), "#fff", 8.5, cx, cy + 3))


# ------------------------------------------------------------------ pages

def page(x=3, y=2, w=18, h=20):
    return rect(x, y, w, h, "#fff", LINE, 1.2)


def page_areas(book, active=None, c=LBLUE):
    """A page with its two areas, one above the other or, in a book, side by side;
    the active area (1 or 2) is filled."""
    if book:
        a1, a2 = (3.6, 2.6, 8.4, 18.8), (12, 2.6, 8.4, 18.8)
    else:
        a1, a2 = (3.6, 2.6, 16.8, 9.4), (3.6, 12, 16.8, 9.4)
    body = page()
    for nr, (x, y, w, h) in ((1, a1), (2, a2)):
        fill = c if nr == active else "#f4f4f4"
        body += rect(x, y, w, h, fill, "none", 0)
    if book:
        body += line(12, 2.6, 12, 21.4, DGREY, 1)
    else:
        body += line(3.6, 12, 20.4, 12, DGREY, 1)
    return body


def page_area_number(book, nr):
    x, y = ((7.8, 15.5) if nr == 1 else (16.2, 15.5)) if book else ((12, 10) if nr == 1 else (12, 19.5))
    return page_areas(book, nr) + text(str(nr), DBLUE, 8, x, y)


def page_area_layout(book, nr):
    return page_area_number(book, nr) + mi.pencil(9, 9, 0.6)


def page_area_move(book, nr):
    # An arrow that points into the area.
    if book:
        body = page_areas(book, nr)
        angle, dx = (180, 1) if nr == 1 else (0, 7)
        return body + mi.arrow(angle, GREEN, DGREEN, 0.65, dx, 4.5)
    body = page_areas(book, nr)
    angle, dy = (-90, 0.5) if nr == 1 else (90, 7.5)
    return body + mi.arrow(angle, GREEN, DGREEN, 0.65, 4.2, dy)


def page_middle(book):
    body = page_areas(book)
    if book:
        return body + (f'<path d="M5 12 H19 M5 12 L8 9 M5 12 L8 15 M19 12 L16 9 M19 12 L16 15" fill="none" '
                       f'stroke="{RED}" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/>')
    return body + (f'<path d="M12 4.5 V19.5 M12 4.5 L9 7.5 M12 4.5 L15 7.5 M12 19.5 L9 16.5 M12 19.5 L15 16.5" '
                   f'fill="none" stroke="{RED}" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/>')


def page_dashed(vertical):
    body = rect(2.5, 4, 19, 16, "#fff", LINE, 1.2)
    if vertical:
        return body + line(12, 1.5, 12, 22.5, BLUE, 1.8, ' stroke-dasharray="2.5 1.8"')
    return body + line(1, 12, 23, 12, BLUE, 1.8, ' stroke-dasharray="2.5 1.8"')


def title_mark(book):
    return rect(5.5, 4.5, 13, 3, YELLOW, DYELLOW, 0.8) if not book else rect(13.5, 4.5, 5, 3, YELLOW, DYELLOW, 0.8)


def area_symbol(kind, book, nr):
    body = page_areas(book, nr)
    if kind == "titel":
        body += title_mark(book)
    elif kind == "sonder":
        body += mi.badge_star(18, 18, 5)
    return body


# ----------------------------------------------------------- object kinds

def calendar(rows=4, cols=5, head=RED):
    body = rect(2.5, 3.5, 19, 18, "#fff", LINE, 1.2) + rect(2.5, 3.5, 19, 4.5, head, "none", 0)
    body += '<path d="M7 2 V5.5 M17 2 V5.5" stroke="#4d4d4d" stroke-width="1.6" stroke-linecap="round"/>'
    for r in range(rows):
        for c in range(cols):
            x = 4 + c * 3.5
            y = 9.5 + r * 2.9
            fill = RED if (c == cols - 1 and r == 1) else "#9a9a9a"
            body += f'<rect x="{x:.1f}" y="{y:.1f}" width="2.2" height="1.8" fill="{fill}"/>'
    return body


def week_calendar():
    body = rect(2.5, 3.5, 19, 18, "#fff", LINE, 1.2) + rect(2.5, 3.5, 19, 4.5, BLUE, "none", 0)
    for i in range(7):
        y = 9 + i * 1.75
        body += line(4, y, 20, y, "#b0b0b0" if i < 5 else RED, 1)
    body += line(8, 8.5, 8, 20.5, "#b0b0b0", 1)
    return body


def shape_star():
    pts = []
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        r = 10 if i % 2 == 0 else 4.5
        pts.append(f"{12 + r * math.cos(a):.2f} {12.5 + r * math.sin(a):.2f}")
    return f'<path d="M{" L".join(pts)} Z" fill="{ORANGE}" stroke="{DORANGE}" stroke-width="1.2" stroke-linejoin="round"/>'


def filled_area():
    return ('<defs><linearGradient id="v" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#8fd3ff"/>'
            f'<stop offset="1" stop-color="{BLUE}"/></linearGradient></defs>'
            + rect(2.5, 4, 19, 16, "url(#v)", DBLUE, 1.2))


def form_with_text():
    return (f'<ellipse cx="12" cy="12" rx="10" ry="8" fill="#ffe08a" stroke="{DYELLOW}" stroke-width="1.2"/>'
            + text("Ab", DBLUE, 8.5, 12, 15))


def vector_graphic():
    return (f'<path d="M3 19 C6 4 13 4 14 12 C15 19 20 18 21 6" fill="none" stroke="{GREEN}" stroke-width="2.4" '
            'stroke-linecap="round"/>' + rect(1.5, 17.5, 3, 3, "#fff", DGREY, 1) + rect(19.5, 4.5, 3, 3, "#fff", DGREY, 1)
            + rect(12.5, 10.5, 3, 3, "#fff", DGREY, 1))


def graphic_text():
    return (text("A", "#fff", 17, 8.5, 19, "DejaVu Serif") .replace('fill="#fff"', f'fill="{ORANGE}" stroke="{DORANGE}" '
                                                                    'stroke-width="0.8"')
            + mi.badge_star(18, 8, 5) + text("b", GREEN, 12, 18, 21, "DejaVu Serif"))


def calendar_pictures():
    return (rect(5, 2, 16, 13, "#bfe3ff", "#555", 1.2) + rect(2, 6, 16, 13, "#bfe3ff", "#555", 1.2)
            + '<circle cx="14" cy="10" r="1.8" fill="#f3c623"/>'
            + '<path d="M2.6 18.4 L7.5 11 L11 15.5 L13 13 L17.4 18.4 Z" fill="#3a9d23"/>'
            + rect(11, 15, 11, 7.5, "#fff", LINE, 1) + rect(11, 15, 11, 2.2, RED, "none", 0))


def diagonal_line():
    return (line(3, 20, 21, 4, DBLUE, 3.6) + line(3, 20, 21, 4, BLUE, 2))


def rich_text():
    body = mi.document()
    body += text("¶", RED, 10, 9, 12)
    return body


def note():
    return ('<path d="M3 3 H21 V15 L15 21 H3 Z" fill="#fff59d" stroke="#a67f00" stroke-width="1.2" stroke-linejoin="round"/>'
            '<path d="M15 21 V15 H21" fill="#f3d35b" stroke="#a67f00" stroke-width="1"/>'
            + "".join(line(6, y, 17, y, "#a67f00", 1) for y in (7, 10, 13)))


def ole_object():
    return rect(2.5, 3.5, 19, 17, "#fff", LINE, 1.2) + mi.gear(BLUE, DBLUE, 12, 12, 6.5)


def frame():
    return (rect(2.5, 2.5, 19, 19, "#c58a43", "#6b4a1c", 1.2) + rect(6.5, 6.5, 11, 11, "#fff", "#6b4a1c", 1.2)
            + '<path d="M2.5 2.5 L6.5 6.5 M21.5 2.5 L17.5 6.5 M2.5 21.5 L6.5 17.5 M21.5 21.5 L17.5 17.5" '
              'stroke="#6b4a1c" stroke-width="1"/>')


def collection():
    return rect(8, 2.5, 13, 10, "#ffe08a", DYELLOW, 1.2) + rect(3, 8, 13, 10, LBLUE, DBLUE, 1.2) + \
        rect(10, 13, 11, 8.5, "#c8e6c0", DGREEN, 1.2)


def barcode():
    body = rect(2, 4, 20, 16, "#fff", LINE, 1)
    x = 4.0
    for w in (1.4, 0.7, 0.7, 2, 0.7, 1.4, 0.7, 2, 1.4, 0.7, 1.4):
        body += f'<rect x="{x:.1f}" y="6" width="{w}" height="10" fill="#222"/>'
        x += w + 0.8
    return body + line(4, 18, 20, 18, "#888", 1)


def code_2d():
    body = rect(2.5, 2.5, 19, 19, "#fff", LINE, 1)
    cells = ["1110101", "1010011", "1110110", "0001011", "1101100", "0110101", "1011110"]
    for r, row in enumerate(cells):
        for c, bit in enumerate(row):
            if bit == "1":
                body += f'<rect x="{4 + c * 2.3:.1f}" y="{4 + r * 2.3:.1f}" width="2.3" height="2.3" fill="#222"/>'
    return body


def table(head=LBLUE, side=None):
    body = rect(2.5, 3.5, 19, 17, "#fff", LINE, 1.2)
    if head:
        body += rect(2.5, 3.5, 19, 4.5, head, "none", 0)
    if side:
        body += rect(2.5, 3.5, 5.5, 17, side, "none", 0)
    for y in (8, 12.2, 16.4):
        body += line(2.5, y, 21.5, y, DGREY, 0.9)
    for x in (8, 14.5):
        body += line(x, 3.5, x, 20.5, DGREY, 0.9)
    return body + rect(2.5, 3.5, 19, 17, "none", LINE, 1.2)


def big_text(t, c=DBLUE, family="DejaVu Serif"):
    return text(t, c, 19, 12, 19.5, family)


def variable_text():
    return text("{x}", DBLUE, 11, 12, 16)


def bin_barrel():
    return (f'<path d="M5 6 H19 L17.5 21 H6.5 Z" fill="{GREY}" stroke="{DGREY}" stroke-width="1.2" stroke-linejoin="round"/>'
            + rect(3.5, 3.5, 17, 3, "#bdbdbd", DGREY, 1.2) + line(9.5, 9, 10, 18, "#fff", 1.2) + line(14.5, 9, 14, 18, "#fff", 1.2))


def passepartout(fill="#f0e6d2", inner="#bfe3ff"):
    return (rect(2.5, 2.5, 19, 19, fill, "#8a6a3a", 1.2)
            + f'<ellipse cx="12" cy="12" rx="6" ry="7" fill="{inner}" stroke="#8a6a3a" stroke-width="1.2"/>')


def multi_select():
    return (rect(2.5, 2.5, 12, 10, PALE, DBLUE, 1.3, extra=' stroke-dasharray="2.5 1.5"')
            + rect(9.5, 11.5, 12, 10, "#ffe08a", DYELLOW, 1.3, extra=' stroke-dasharray="2.5 1.5"'))


def door():
    return mi.door() + rect(15, 2.5, 5, 19, "#e0c090", "#6b4a1c", 1) + text("24", "#fff", 5, 9.5, 9)


def clp_ghs():
    return ('<path d="M12 1.5 L22.5 12 L12 22.5 L1.5 12 Z" fill="#fff" stroke="#d9302a" stroke-width="2.2" '
            'stroke-linejoin="round"/>' + text("!", "#222", 13, 12, 17))


KIND_PICTURES = {
    "objekt_bild": mi.picture(),
    "objekt_clp_ghs": clp_ghs(),
    "objekt_flaeche": filled_area(),
    "objekt_form": form_with_text(),
    "objekt_grafik": vector_graphic(),
    "objekt_grafiktext": graphic_text(),
    "objekt_kalenderbilder": calendar_pictures(),
    "objekt_kalender": calendar(),
    "objekt_linie": diagonal_line(),
    "objekt_mengentext": rich_text(),
    "objekt_notiz": note(),
    "objekt_ole": ole_object(),
    "objekt_rahmen": frame(),
    "objekt_sammelfeld": collection(),
    "objekt_shape": shape_star(),
    "objekt_strichcode": barcode(),
    "objekt_2d_code": code_2d(),
    "objekt_tabelle": table(),
    "objekt_text": big_text("T"),
    "objekt_tuerchen": door(),
    "objekt_wochenkalender": week_calendar(),
    "objekt_gruppe": multi_select(),
    "objekt_variabler_text": variable_text(),
    "objekt_nw_tabelle": table("#c8e6c0"),
    "objekt_nw_toennchen": bin_barrel(),
    "objekt_passepartout": passepartout(),
}


# ------------------------------------------------------ groups and pages

def cell(fill="#fff"):
    return rect(3, 3, 18, 18, fill, LINE, 1.2)


def snap_point():
    return (rect(3, 3, 13, 11, PALE, DBLUE, 1.2, extra=' stroke-dasharray="2 1.5"')
            + f'<circle cx="16" cy="14" r="5" fill="none" stroke="{RED}" stroke-width="1.8"/>'
            + line(16, 7.5, 16, 20.5, RED, 1.4) + line(9.5, 14, 22.5, 14, RED, 1.4))


def position_size():
    return (rect(6, 6, 15, 11, PALE, DBLUE, 1.3)
            + f'<path d="M6 21.5 H21 M6 21.5 L8.5 19.5 M6 21.5 L8.5 23 M21 21.5 L18.5 19.5 M21 21.5 L18.5 23" '
              f'fill="none" stroke="{RED}" stroke-width="1.4" stroke-linecap="round"/>'
            + f'<path d="M2.5 6 V17 M2.5 6 L1 8.5 M2.5 6 L4 8.5 M2.5 17 L1 14.5 M2.5 17 L4 14.5" fill="none" '
              f'stroke="{RED}" stroke-width="1.4" stroke-linecap="round"/>')


def border_fill():
    return ('<defs><linearGradient id="f" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffe08a"/>'
            f'<stop offset="1" stop-color="{ORANGE}"/></linearGradient></defs>'
            + rect(3, 3, 18, 18, "url(#f)", DBLUE, 3))


def font_effects():
    return (text("A", "#9a9a9a", 19, 13.5, 21.5, "DejaVu Serif")
            + text("A", BLUE, 19, 11.5, 19.5, "DejaVu Serif"))


def dancing_chars():
    return (text("a", RED, 11, 5, 13, "DejaVu Serif") + text("b", GREEN, 11, 11, 19, "DejaVu Serif")
            + text("c", BLUE, 11, 17.5, 11, "DejaVu Serif"))


def text_format():
    return "".join(line(3, y, x2, y, DBLUE, 2) for y, x2 in ((5, 21), (9.5, 16), (14, 21), (18.5, 13)))


def drop_shadow():
    return rect(7, 7, 14, 14, "#7a7a7a", "none", 0) + rect(3, 3, 14, 14, LBLUE, DBLUE, 1.2)


def picture_align():
    return (mi.picture() + f'<path d="M12 1 V7 M9.5 4 L12 1 L14.5 4" fill="none" stroke="{RED}" stroke-width="1.6" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def picture_vignette():
    return ('<defs><radialGradient id="r" cx="0.5" cy="0.5" r="0.6"><stop offset="0.55" stop-color="#fff" '
            'stop-opacity="0"/><stop offset="1" stop-color="#fff"/></radialGradient></defs>'
            + mi.picture() + rect(2, 4, 20, 16, "url(#r)", "#555", 1.2))


def grid_lines():
    body = rect(2.5, 2.5, 19, 19, "#fff", DBLUE, 1.4)
    for v in (8.8, 15.2):
        body += line(v, 2.5, v, 21.5, DBLUE, 1.2) + line(2.5, v, 21.5, v, DBLUE, 1.2)
    return body


def day_cell(number="12", c=DBLUE):
    return cell() + text(number, c, 10, 12, 16)


def holidays():
    return calendar(head=RED) + mi.badge_star(18, 18, 5).replace(mi.YELLOW, RED).replace(mi.DYELLOW, DRED)


def special_days():
    return calendar(head=GREEN) + mi.badge_star(18, 18, 5)


def resources():
    return ('<path d="M12 2 L21 6.5 V17.5 L12 22 L3 17.5 V6.5 Z" fill="#c58a43" stroke="#6b4a1c" stroke-width="1.2" '
            'stroke-linejoin="round"/><path d="M3 6.5 L12 11 L21 6.5 M12 11 V22" fill="none" stroke="#6b4a1c" '
            'stroke-width="1.2"/>')


def clock(cx=12, cy=12, r=9.5):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#fff" stroke="{DBLUE}" stroke-width="1.6"/>'
            f'<path d="M{cx} {cy - r * 0.65:.1f} V{cy} L{cx + r * 0.5:.1f} {cy + r * 0.3:.1f}" fill="none" '
            f'stroke="{DBLUE}" stroke-width="1.8" stroke-linecap="round"/>')


def person(cx=7, cy=9, s=1.0, c=BLUE, d=DBLUE):
    return g(f'<circle cx="0" cy="-3" r="3" fill="{c}" stroke="{d}" stroke-width="1"/>'
             f'<path d="M-5 7 C-5 1 5 1 5 7 Z" fill="{c}" stroke="{d}" stroke-width="1"/>', cx, cy, s)


def staff_times():
    return clock(15, 15, 7.5) + person(7, 8, 1.0)


def vacation():
    return (f'<path d="M12 21 V9" stroke="#6b4a1c" stroke-width="1.6"/>'
            f'<path d="M2.5 10 C4 3 20 3 21.5 10 Z" fill="{RED}" stroke="{DRED}" stroke-width="1.2" stroke-linejoin="round"/>'
            '<path d="M2 21.5 H22" stroke="#e0b050" stroke-width="2.4"/>'
            + f'<circle cx="19" cy="16" r="2.5" fill="{YELLOW}" stroke="{DYELLOW}" stroke-width="0.8"/>')


def day_date():
    return cell() + rect(3, 3, 18, 8, LBLUE, "none", 0) + text("31", RED, 9, 12, 10) + rect(3, 3, 18, 18, "none", LINE, 1.2)


def cell_lines(horizontal=True, vertical=False):
    body = cell()
    if horizontal:
        body += "".join(line(5, y, 19, y, GREEN, 1.4) for y in (8, 12, 16))
    if vertical:
        body += "".join(line(x, 5, x, 19, GREEN, 1.4) for x in (9, 15))
    return body


def month_names():
    return rect(2, 6, 20, 12, "#fff", LINE, 1.2) + text("Jan", DBLUE, 8.5, 12, 15)


def weekdays():
    return (rect(2, 6, 20, 12, "#fff", LINE, 1.2) + line(12, 6, 12, 18, LINE, 1) + text("M", DBLUE, 8, 7, 15)
            + text("D", RED, 8, 17, 15))


def calendar_weeks():
    return rect(2, 6, 20, 12, "#fff", LINE, 1.2) + text("KW", GREEN, 8.5, 12, 15)


def empty_cells():
    body = rect(2.5, 2.5, 19, 19, "#fff", LINE, 1.2)
    for r in range(3):
        for c in range(3):
            fill = "#d8d8d8" if (r * 3 + c) in (0, 1, 8) else "#fff"
            body += rect(3.5 + c * 6, 3.5 + r * 6, 5, 5, fill, "#b0b0b0", 0.8)
    return body


def planner_columns():
    body = rect(2.5, 2.5, 19, 19, "#fff", LINE, 1.2)
    for x in (8.8, 15.2):
        body += line(x, 2.5, x, 21.5, DGREY, 1)
    for i, c in enumerate((BLUE, GREEN, ORANGE)):
        body += f'<circle cx="{5.7 + i * 6.3:.1f}" cy="6.5" r="2" fill="{c}"/>'
    return body


def planner_rows():
    body = rect(2.5, 2.5, 19, 19, "#fff", LINE, 1.2)
    for y in (8.8, 15.2):
        body += line(2.5, y, 21.5, y, DGREY, 1)
    for i, c in enumerate((BLUE, GREEN, ORANGE)):
        body += f'<circle cx="5.5" cy="{5.7 + i * 6.3:.1f}" r="2" fill="{c}"/>' + line(9, 5.7 + i * 6.3, 19, 5.7 + i * 6.3, c, 2)
    return body


def day_notes():
    return cell() + g(note(), 8, 8, 0.55)


def day_pictures():
    return cell() + g(mi.picture(), 4.5, 5, 0.65) + text("7", DBLUE, 6.5, 7, 9)


def text_properties():
    return mi.document() + text("T", RED, 9, 9.5, 13)


def point(sign):
    body = (f'<path d="M2 20 C6 6 14 4 20 6" fill="none" stroke="{DGREY}" stroke-width="1.6"/>'
            + rect(7, 8, 4.5, 4.5, "#fff", DBLUE, 1.4))
    return body + (mi.badge_plus() if sign == "+" else badge_minus())


def pp_outer():
    return passepartout("#f0e6d2", "#fff") + rect(2.5, 2.5, 19, 19, "none", RED, 2)


def pp_inner():
    return passepartout("#f0e6d2", "#fff") + f'<ellipse cx="12" cy="12" rx="6" ry="7" fill="none" stroke="{RED}" stroke-width="2"/>'


def pp_border():
    return (rect(2.5, 2.5, 19, 19, "#f0e6d2", "#8a6a3a", 1.2) + rect(4.5, 4.5, 15, 15, "none", RED, 1.6)
            + f'<ellipse cx="12" cy="12" rx="5" ry="6" fill="#fff" stroke="#8a6a3a" stroke-width="1.2"/>')


def pp_fill():
    return (rect(2.5, 2.5, 19, 19, "#f0e6d2", "#8a6a3a", 1.2)
            + f'<ellipse cx="12" cy="12" rx="6" ry="7" fill="{ORANGE}" stroke="#8a6a3a" stroke-width="1.2"/>')


GROUP_PICTURES = {
    "tagesbilder": day_pictures(),
    "punkt_hinzufuegen": point("+"),
    "punkt_loeschen": point("-"),
    "bildausrichtung": picture_align(),
    "einrastpunkt": snap_point(),
    "lage_groesse": position_size(),
    "rahmen_fuellung": border_fill(),
    "schrift": mi.font_a(),
    "schrifteffekte": font_effects(),
    "tanzende_zeichen": dancing_chars(),
    "textformatierung": text_format(),
    "schatten": drop_shadow(),
    "gitterlinien": grid_lines(),
    "tagesfeld": day_cell(),
    "feiertage": holidays(),
    "ressourcen": resources(),
    "einsatztermine": staff_times(),
    "ferien": vacation(),
    "tagesdatum": day_date(),
    "linien_tagesfeld": cell_lines(True, True),
    "linien_tagesfeld_woche": cell_lines(True, False),
    "uhrzeiten": clock(),
    "monatsnamen": month_names(),
    "wochentage": weekdays(),
    "kalenderwochen": calendar_weeks(),
    "spaltenkoepfe": table(LBLUE),
    "zeilenkoepfe": table(None, LBLUE),
    "notizen": day_notes(),
    "leere_zellen": empty_cells(),
    "planer_spalten": planner_columns(),
    "planer_zeilen": planner_rows(),
    "sondertage": special_days(),
    "text_eigenschaften": text_properties(),
    "bild_vignette": picture_vignette(),
    "pp_aussen": pp_outer(),
    "pp_innen": pp_inner(),
    "pp_rand": pp_border(),
    "pp_fuellung": pp_fill(),
}


# ----------------------------------------------------- layers and pages

def eye(open_=True):
    body = (f'<path d="M1.5 12 C5 5 19 5 22.5 12 C19 19 5 19 1.5 12 Z" fill="#fff" stroke="{DGREY}" stroke-width="1.4"/>'
            f'<circle cx="12" cy="12" r="4" fill="{BLUE}" stroke="{DBLUE}" stroke-width="1"/>'
            '<circle cx="12" cy="12" r="1.6" fill="#222"/>')
    if not open_:
        body += line(3, 21, 21, 3, RED, 2.4)
    return body


def layers(top=LBLUE):
    def sheet(y, c):
        return (f'<path d="M12 {y} L22 {y + 4.5} L12 {y + 9} L2 {y + 4.5} Z" fill="{c}" stroke="{DBLUE}" '
                'stroke-width="1.1" stroke-linejoin="round"/>')
    return sheet(11, "#c8d8e8") + sheet(7, "#e4eef8") + sheet(3, top)


LAYER_PICTURES = {
    "ebene_hoch": mi.arrow(-90),
    "ebene_runter": mi.arrow(90),
    "ebene_ganz_oben": mi.arrow(-90, bar=True),
    "ebene_ganz_unten": mi.arrow(90, bar=True),
    "druckbar": mi.printer(),
    "nicht_druckbar": mi.printer() + mi.badge_cross(),
    "sichtbar": eye(True),
    "unsichtbar": eye(False),
    "ebene_umbenennen": layers() + mi.pencil(8, 8, 0.65),
    "ebene_duplizieren": layers() + mi.badge_plus(BLUE, DBLUE),
    "ebene_neu": layers() + mi.badge_star(18, 17, 5.5),
    "objektuebersicht": (rect(2, 3, 7, 5, LBLUE, DBLUE, 1) + '<path d="M5.5 8 V19 H11 M5.5 13 H11" fill="none" '
                         f'stroke="{DGREY}" stroke-width="1.2"/>' + rect(11, 10.5, 10, 5, "#fff", LINE, 1)
                         + rect(11, 16.5, 10, 5, "#fff", LINE, 1)),
    "ebenen": layers(),
    "ausgewaehlt": (rect(4, 4, 16, 16, PALE, DBLUE, 1.3, extra=' stroke-dasharray="2.5 1.5"')
                    + "".join(rect(x - 1.8, y - 1.8, 3.6, 3.6, "#fff", DBLUE, 1)
                              for x, y in ((4, 4), (20, 4), (4, 20), (20, 20)))),
    "knicklinie": page_dashed(True),
    "blattgrenze": page_dashed(False),
}

for book, suffix in ((False, ""), (True, "_buch")):
    for nr in (1, 2):
        LAYER_PICTURES[f"layout_bereich{nr}{suffix}"] = page_area_layout(book, nr)
        LAYER_PICTURES[f"nach_bereich{nr}{suffix}"] = page_area_move(book, nr)
        for kind in ("kalender", "titel", "sonder"):
            LAYER_PICTURES[f"{kind}seite_bereich{nr}{suffix}"] = area_symbol(kind, book, nr)
    LAYER_PICTURES[f"seitenmitte{suffix}"] = page_middle(book)


# ------------------------------------------------------------ shadows

def shadow(dx, dy):
    return (rect(7 + dx * 3, 7 + dy * 3, 12, 12, "#7a7a7a", "none", 0)
            + rect(6 - dx * 1, 6 - dy * 1, 12, 12, LBLUE, DBLUE, 1.2))


SHADOW_PICTURES = {
    "schatten_unten_links": shadow(-1, 1),
    "schatten_oben_rechts": shadow(1, -1),
    "schatten_oben_links": shadow(-1, -1),
    "schatten_unten_rechts": shadow(1, 1),
}


# ------------------------------------------------- main-window commands

def align_mark(side):
    """A page with a small object moved to one of its edges or centres."""
    body = rect(2.5, 2.5, 19, 19, "#fff", LINE, 1.2)
    x = {"links": 4.5, "hmitte": 8, "rechts": 11.5}.get(side, 8)
    y = {"oben": 4.5, "vmitte": 8, "unten": 11.5}.get(side, 8)
    body += rect(x, y, 8, 8, LBLUE, DBLUE, 1.2)
    guide = {
        "links": line(4, 2.5, 4, 21.5, RED, 1.6), "rechts": line(20, 2.5, 20, 21.5, RED, 1.6),
        "hmitte": line(12, 2.5, 12, 21.5, RED, 1.6, ' stroke-dasharray="2 1.5"'),
        "oben": line(2.5, 4, 21.5, 4, RED, 1.6), "unten": line(2.5, 20, 21.5, 20, RED, 1.6),
        "vmitte": line(2.5, 12, 21.5, 12, RED, 1.6, ' stroke-dasharray="2 1.5"'),
    }[side]
    return body + guide


def keyboard_step(t):
    return rect(1.5, 5, 21, 14, "#f4f4f4", DGREY, 1.2, 2.5) + text(t, DBLUE, 7.5, 12, 14.5)


def guide_lines():
    return (rect(2.5, 2.5, 19, 19, "#fff", LINE, 1.2) + line(9, 1, 9, 23, BLUE, 1.6, ' stroke-dasharray="3 1.5"')
            + line(1, 15, 23, 15, BLUE, 1.6, ' stroke-dasharray="3 1.5"'))


def selection_arrow():
    return ('<path d="M6 2.5 V19 L10 15 L13 21.5 L16 20 L13 13.5 H18.5 Z" fill="#fff" stroke="#222" '
            'stroke-width="1.4" stroke-linejoin="round"/>')


def calendar_layout():
    return calendar() + g(mi.gear(GREY, DGREY), 11, 11, 0.5)


def properties():
    return rect(2.5, 2.5, 19, 19, "#fff", LINE, 1.2) + mi.sliders().replace('M3 ', 'M5 ').replace('H21', 'H19')


COMMAND_PICTURES = {
    "datei_neu": mi.document() + mi.badge_star(),
    "datei_oeffnen": mi.folder(True),
    "datei_speichern": mi.floppy(),
    "datei_speichern_unter": mi.floppy() + mi.pencil(8, 8, 0.65),
    "drucken": mi.printer(),
    "rueckgaengig": mi.curved(),
    "wiederherstellen": mi.curved(True),
    "ausschneiden": mi.scissors(),
    "kopieren": mi.document(2, 1, 13, 16) + mi.document(9, 6, 13, 16),
    "einfuegen": mi.clipboard(),
    "loeschen": mi.cross(s=0.9, dx=1.2, dy=1.2),
    "bereich_links": align_mark("links"),
    "bereich_hmitte": align_mark("hmitte"),
    "bereich_rechts": align_mark("rechts"),
    "bereich_oben": align_mark("oben"),
    "bereich_vmitte": align_mark("vmitte"),
    "bereich_unten": align_mark("unten"),
    "kalender_layout": calendar_layout(),
    "kalender_vorlage": calendar() + mi.badge_star(18, 17, 5.5),
    "seite_layout": page_areas(False) + mi.pencil(8, 8, 0.65),
    "schritt_zehntel": keyboard_step("0,1"),
    "schritt_hundertstel": keyboard_step("0,01"),
    "gitter_anzeigen": grid_lines(),
    "fuehrungslinien_anzeigen": guide_lines(),
    "auswahlmodus": selection_arrow(),
    "eigenschaften": properties(),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = {}
    for group in (KIND_PICTURES, GROUP_PICTURES, LAYER_PICTURES, SHADOW_PICTURES, COMMAND_PICTURES):
        for name, body in group.items():
            assert name not in pictures, name
            pictures[name] = body
    for old in os.listdir(OUT):
        if old.endswith(".svg") and old[:-4] not in pictures:
            os.remove(os.path.join(OUT, old))
    for name, body in sorted(pictures.items()):
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(mi.svg(body))
    if "--list" in sys.argv:
        print("\n".join(sorted(pictures)))


if __name__ == "__main__":
    main()
