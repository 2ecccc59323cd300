indexing
	description: "Implementor of the bridge: the drawing primitives that shapes are drawn with"

deferred class
	DRAWING_API

feature -- Access

	pen_width: INTEGER
			-- Width of the lines, in pixels

feature -- Element change

	set_pen_width (a_width: INTEGER) is
			-- Draw lines `a_width' pixels wide.
		require
			positive_width: a_width > 0
		do
			pen_width := a_width
		ensure
			pen_width_set: pen_width = a_width
		end

feature -- Drawing

	draw_line (x1, y1, x2, y2: INTEGER) is
			-- Draw a line from (`x1', `y1') to (`x2', `y2').
		deferred
		end

	draw_circle (x, y, radius: INTEGER) is
			-- Draw a circle of centre (`x', `y').
		require
			positive_radius: radius > 0
		deferred
		end

end -- class DRAWING_API
