indexing
	description: "Abstraction of the bridge: a shape that draws itself through a drawing implementation"

deferred class
	SHAPE

feature -- Element change

	set_drawing (a_drawing: DRAWING_API) is
			-- Draw with `a_drawing' from now on.
		require
			drawing_not_void: a_drawing /= Void
		do
			drawing := a_drawing
		ensure
			drawing_set: drawing = a_drawing
		end

	set_pen_width (a_width: INTEGER) is
			-- Draw with lines `a_width' pixels wide.
		require
			positive_width: a_width > 0
		do
			drawing.set_pen_width (a_width)
		end

feature -- Drawing

	draw is
			-- Draw the shape.
		deferred
		end

	resize (a_factor: INTEGER) is
			-- Make the shape `a_factor' times as large.
		require
			positive_factor: a_factor > 0
		deferred
		end

feature {NONE} -- Implementation

	drawing: DRAWING_API
			-- Implementation that does the drawing

end -- class SHAPE
