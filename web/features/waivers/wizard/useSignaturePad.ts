import { useCallback, useEffect, useRef, useState, type PointerEvent } from 'react';

const STROKE = { width: 2.2, color: '#1b2a4a' };

/** A canvas to sign on: sized to its box at the device's pixel ratio, any touch counting as ink. */
export function useSignaturePad(active: boolean, onInk: () => void) {
  const canvasRef = useRef<HTMLCanvasElement>(null);
  const drawing = useRef(false);
  const [hasInk, setHasInk] = useState(false);

  useEffect(() => {
    const canvas = canvasRef.current;
    if (!active || !canvas) return;
    const ratio = window.devicePixelRatio || 1;
    const box = canvas.getBoundingClientRect();
    canvas.width = Math.round(box.width * ratio);
    canvas.height = Math.round(box.height * ratio);
    const context = canvas.getContext('2d');
    if (context) {
      context.scale(ratio, ratio);
      context.lineCap = 'round';
      context.lineJoin = 'round';
      context.lineWidth = STROKE.width;
      context.strokeStyle = STROKE.color;
    }
    setHasInk(false);
  }, [active]);

  const at = (event: PointerEvent<HTMLCanvasElement>) => {
    const box = event.currentTarget.getBoundingClientRect();
    return { x: event.clientX - box.left, y: event.clientY - box.top };
  };

  const onPointerDown = (event: PointerEvent<HTMLCanvasElement>) => {
    const context = event.currentTarget.getContext('2d');
    if (!context) return;
    event.currentTarget.setPointerCapture?.(event.pointerId);
    drawing.current = true;
    const { x, y } = at(event);
    context.beginPath();
    context.moveTo(x, y);
    // A tap leaves a dot.
    context.lineTo(x + 0.1, y + 0.1);
    context.stroke();
    setHasInk(true);
    onInk();
  };

  const onPointerMove = (event: PointerEvent<HTMLCanvasElement>) => {
    if (!drawing.current) return;
    const context = event.currentTarget.getContext('2d');
    const { x, y } = at(event);
    context?.lineTo(x, y);
    context?.stroke();
  };

  const end = () => {
    drawing.current = false;
  };

  const clear = useCallback(() => {
    const canvas = canvasRef.current;
    canvas?.getContext('2d')?.clearRect(0, 0, canvas.width, canvas.height);
    setHasInk(false);
  }, []);

  const picture = () => canvasRef.current?.toDataURL('image/png') ?? null;

  return { canvasRef, hasInk, clear, picture, handlers: { onPointerDown, onPointerMove, onPointerUp: end, onPointerLeave: end } };
}
