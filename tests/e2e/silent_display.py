"""An X display that takes connections and never answers, as a hung X
server does: listens on the first free TCP display from 50 on, prints the
display's name (127.0.0.1:N) once it listens, and holds every connection
open, unanswered, until it is stopped.
Usage: silent_display.py"""

import socket
import sys

server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
for number in range(50, 100):
    try:
        server.bind(("127.0.0.1", 6000 + number))
        break
    except OSError:
        continue
else:
    sys.exit("no free display between 50 and 99")
server.listen()
print(f"127.0.0.1:{number}", flush=True)
held = []
while True:
    connection, _ = server.accept()
    held.append(connection)
