import { useEffect, useRef } from 'react';
import { useOverlayLayer } from '../section/useOverlayLayer';
import { DANGER_BUTTON, FOCUS_RING, PRIMARY_BUTTON, SECONDARY_BUTTON } from './classicButtons';

interface ConfirmDialogProps {
  isOpen: boolean;
  title: string;
  message: string;
  confirmLabel?: string;
  cancelLabel?: string;
  variant?: 'default' | 'danger';
  isProcessing?: boolean;
  onConfirm: () => void;
  onCancel: () => void;
}

// The older screens' buttons are drawn light; in the dark theme the cancel button follows the dialog.
const DARK_SECONDARY = 'dark:border-slate-600 dark:bg-slate-800 dark:text-slate-200 dark:hover:bg-slate-700';
const FOCUSABLE = 'button:not([disabled]), [tabindex]:not([tabindex="-1"])';

/** A confirmation of the older screens; its owner opens and closes it. */
export function ConfirmDialog({
  isOpen,
  title,
  message,
  confirmLabel = 'Confirm',
  cancelLabel = 'Cancel',
  variant = 'default',
  isProcessing = false,
  onConfirm,
  onCancel,
}: ConfirmDialogProps) {
  const box = useRef<HTMLDivElement>(null);
  const cancelButton = useRef<HTMLButtonElement>(null);

  // Cancel takes the focus, so Enter on a freshly opened dialog never confirms.
  useEffect(() => {
    if (isOpen) cancelButton.current?.focus();
  }, [isOpen]);

  useOverlayLayer(isOpen, isProcessing ? undefined : onCancel, { anywhere: true });

  useEffect(() => {
    if (!isOpen) return;
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== 'Tab' || !box.current) return;
      const focusables = [...box.current.querySelectorAll<HTMLElement>(FOCUSABLE)];
      if (focusables.length === 0) return;
      const edge = event.shiftKey ? focusables[0] : focusables[focusables.length - 1];
      if (document.activeElement !== edge) return;
      event.preventDefault();
      (event.shiftKey ? focusables[focusables.length - 1] : focusables[0]).focus();
    };
    document.addEventListener('keydown', onKeyDown);
    return () => document.removeEventListener('keydown', onKeyDown);
  }, [isOpen]);

  if (!isOpen) return null;
  return (
    <div role="presentation" className="fixed inset-0 z-50 flex items-center justify-center p-4">
      <div aria-hidden="true" className="absolute inset-0 bg-slate-900/50 dark:bg-black/60" onClick={() => !isProcessing && onCancel()} />
      <div
        ref={box}
        role="alertdialog"
        aria-modal="true"
        aria-labelledby="confirmation-dialog-title"
        aria-describedby="confirmation-dialog-message"
        className="relative w-full max-w-md rounded-xl bg-white p-6 shadow-xl dark:bg-slate-900 dark:ring-1 dark:ring-slate-700"
      >
        <h2 id="confirmation-dialog-title" className="text-lg font-semibold text-slate-900 dark:text-slate-100">
          {title}
        </h2>
        <p id="confirmation-dialog-message" className="mt-2 text-sm text-slate-600 dark:text-slate-300">
          {message}
        </p>
        <div className="mt-6 flex justify-end gap-3">
          <button ref={cancelButton} type="button" className={`${SECONDARY_BUTTON} ${DARK_SECONDARY} ${FOCUS_RING}`} disabled={isProcessing} onClick={onCancel}>
            {cancelLabel}
          </button>
          <button type="button" className={`${variant === 'danger' ? DANGER_BUTTON : PRIMARY_BUTTON} ${FOCUS_RING}`} disabled={isProcessing} onClick={onConfirm}>
            {isProcessing ? 'Processing...' : confirmLabel}
          </button>
        </div>
      </div>
    </div>
  );
}
