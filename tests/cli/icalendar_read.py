"""Reads an iCalendar file with python3-icalendar, as a calendar app would, and prints its events as
JSON: uid, summary, start and end (ISO, local time; all-day dates as dates), the offset from
UTC the parser found for a timed event, tzid and description. Exit 77 when the
parser is missing."""
import json
import sys

try:
    import icalendar
except ImportError:
    sys.exit(77)

with open(sys.argv[1], "rb") as f:
    calendar = icalendar.Calendar.from_ical(f.read())
events = []
zones = [str(z.get("TZID")) for z in calendar.walk("VTIMEZONE")]
for event in calendar.walk("VEVENT"):
    start = event.get("DTSTART")
    end = event.get("DTEND")
    offset = start.dt.utcoffset() if hasattr(start.dt, "utcoffset") else None
    events.append({
        "uid": str(event.get("UID")),
        "summary": str(event.get("SUMMARY")),
        "description": str(event.get("DESCRIPTION", "")),
        # Local wall-clock time, and its offset from UTC as the parser resolved the zone.
        "start": (start.dt.replace(tzinfo=None) if offset is not None else start.dt).isoformat(),
        "end": (end.dt.replace(tzinfo=None) if offset is not None else end.dt).isoformat(),
        "offset": str(offset) if offset is not None else "",
        "tzid": start.params.get("TZID", ""),
        "stamp": event.get("DTSTAMP").dt.isoformat(),
    })
json.dump({"name": str(calendar.get("X-WR-CALNAME", "")), "zones": zones, "events": events},
          sys.stdout, ensure_ascii=False)
