import { useRef } from 'react';
import { useOverlayLayer } from '../../section/useOverlayLayer';
import { useFocusTrap } from '../../ui/useFocusTrap';

export function DeleteContactDialog({ noun, onCancel, onConfirm }: { noun: string; onCancel: () => void; onConfirm: () => void }) {
  const box = useRef<HTMLDivElement>(null);
  useFocusTrap(box, true, useOverlayLayer(true, onCancel));
  const title = `Delete ${noun}`;
  return (
    <div className="fixed inset-0 z-50 flex items-center justify-center bg-slate-900/50 p-4">
      <div ref={box} role="alertdialog" aria-modal="true" aria-label={title} className="w-full max-w-md rounded-xl bg-white p-6 shadow-xl">
        <h2 className="text-lg font-semibold">{title}</h2>
        <p className="mt-2 text-sm text-slate-600">Are you sure you want to delete this {noun.toLowerCase()}? This action cannot be undone.</p>
        <div className="mt-6 flex justify-end gap-3">
          <button type="button" className="rounded-lg border border-slate-300 px-4 py-2 text-sm" onClick={onCancel}>
            Cancel
          </button>
          <button type="button" className="rounded-lg bg-red-600 px-4 py-2 text-sm font-semibold text-white" onClick={onConfirm}>
            Delete
          </button>
        </div>
      </div>
    </div>
  );
}
