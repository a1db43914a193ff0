import { useState, type DragEvent } from 'react';

/** HTML5 dragging of rows by their handle: the dragged row's index and the row under the pointer. */
export function useSectionDrag(onMove: (from: number, to: number) => void) {
  const [dragIndex, setDragIndex] = useState<number | null>(null);
  const [overIndex, setOverIndex] = useState<number | null>(null);
  const end = () => {
    setDragIndex(null);
    setOverIndex(null);
  };
  return {
    dragIndex,
    overIndex,
    handleProps: (index: number, id: string) => ({
      draggable: true,
      onDragStart: (event: DragEvent) => {
        event.dataTransfer.effectAllowed = 'move';
        event.dataTransfer.setData('text/plain', id);
        setDragIndex(index);
      },
      onDragEnd: end,
    }),
    rowProps: (index: number) => ({
      onDragOver: (event: DragEvent) => {
        // Only a drag that started in this list may drop here.
        if (dragIndex === null) return;
        event.preventDefault();
        event.dataTransfer.dropEffect = 'move';
        setOverIndex(index === dragIndex ? null : index);
      },
      onDragLeave: (event: DragEvent) => {
        if (!event.currentTarget.contains(event.relatedTarget as Node | null)) setOverIndex((current) => (current === index ? null : current));
      },
      onDrop: (event: DragEvent) => {
        if (dragIndex === null) return;
        event.preventDefault();
        onMove(dragIndex, index);
        end();
      },
    }),
  };
}
