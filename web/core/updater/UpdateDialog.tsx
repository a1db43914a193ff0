import { AlertTriangle, Download } from 'lucide-react';
import { useEffect, useRef } from 'react';
import { useOverlayLayer } from '../section/useOverlayLayer';
import { useFocusTrap } from '../ui/useFocusTrap';
import { useAppUpdater } from './useAppUpdater';
import { primaryActionText } from './updateTexts';

interface UpdateDialogProps {
  isOpen: boolean;
  onClose: () => void;
}

const BUTTON = 'min-h-10 rounded-lg px-4 text-sm font-semibold focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-accent-teal';

/** Offers, downloads and applies an update; a mandatory one downloads and restarts by itself. */
export function UpdateDialog({ isOpen, onClose }: UpdateDialogProps) {
  const state = useAppUpdater();
  const { status, required, availableVersion, notes, progress, error, downloadAndApply, relaunchApp } = state;
  const boxRef = useRef<HTMLDivElement>(null);
  const primaryRef = useRef<HTMLButtonElement>(null);
  const dismissible = !required && status !== 'downloading';
  const startedRef = useRef(false);
  const relaunchedRef = useRef(false);

  useFocusTrap(boxRef, isOpen, useOverlayLayer(isOpen, dismissible ? onClose : undefined));

  useEffect(() => {
    if (isOpen) primaryRef.current?.focus();
  }, [isOpen, status]);

  useEffect(() => {
    if (!isOpen) {
      startedRef.current = false;
      relaunchedRef.current = false;
      return;
    }
    if (!required) return;
    if (status === 'available' && !startedRef.current) {
      startedRef.current = true;
      void downloadAndApply();
    }
    if (status === 'ready' && !relaunchedRef.current) {
      relaunchedRef.current = true;
      void relaunchApp();
    }
  }, [isOpen, required, status, downloadAndApply, relaunchApp]);

  if (!isOpen) return null;

  const primaryAction = status === 'ready' ? relaunchApp : downloadAndApply;

  return (
    <div
      className="qmh-overlay fixed inset-0 z-[1000] flex items-center justify-center bg-workspace-navy/60 p-4 print:hidden"
      onMouseDown={(event) => {
        if (dismissible && event.target === event.currentTarget) onClose();
      }}
    >
      <div
        ref={boxRef}
        role="alertdialog"
        aria-modal="true"
        aria-labelledby="update-dialog-title"
        aria-describedby="update-dialog-notes"
        className="qmh-dialog flex w-full max-w-lg flex-col gap-4 overflow-hidden rounded-2xl bg-white p-6 text-primary-darkest shadow-2xl dark:bg-workspace-navy-soft dark:text-slate-100"
      >
        <div className="flex items-start gap-3">
          <span className="flex size-10 shrink-0 items-center justify-center rounded-xl bg-accent-teal/15 text-accent-teal" aria-hidden="true">
            <Download size={20} />
          </span>
          <div className="min-w-0">
            <h2 id="update-dialog-title" className="text-lg font-bold">
              {status === 'ready' ? 'Update ready to install' : 'A new version is available'}
            </h2>
            <p className="text-sm text-primary-dark dark:text-slate-300">
              {availableVersion ? `Version ${availableVersion}` : 'Update available'}
              {required && ' · Required update'}
            </p>
          </div>
        </div>

        <div
          id="update-dialog-notes"
          className="max-h-60 overflow-y-auto rounded-lg bg-workspace-surface p-3 text-sm leading-relaxed break-words whitespace-pre-wrap dark:bg-workspace-navy"
        >
          {notes ? notes : <em className="text-primary-dark dark:text-slate-400">No release notes were provided for this version.</em>}
        </div>

        {status === 'downloading' && (
          <p aria-live="polite" className="text-sm font-medium">
            {progress ? `Downloading update — ${progress}` : 'Downloading update…'}
          </p>
        )}

        {status === 'error' && (
          <div role="alert" className="flex gap-2 rounded-lg bg-error/10 p-3 text-sm text-error dark:text-error-light">
            <AlertTriangle size={18} className="shrink-0" aria-hidden="true" />
            <div>
              <p className="font-semibold">The update could not be installed.</p>
              {error && <p className="mt-1 break-words">{error}</p>}
            </div>
          </div>
        )}

        <div className="flex justify-end gap-2">
          {dismissible && (
            <button type="button" onClick={onClose} className={`${BUTTON} border border-primary-light hover:bg-workspace-surface dark:border-slate-600 dark:hover:bg-white/10`}>
              Later
            </button>
          )}
          <button
            ref={primaryRef}
            type="button"
            disabled={status === 'downloading'}
            onClick={() => void primaryAction()}
            className={`${BUTTON} bg-accent-teal text-white hover:bg-workspace-accent disabled:cursor-not-allowed disabled:opacity-60`}
          >
            {primaryActionText(state)}
          </button>
        </div>
      </div>
    </div>
  );
}
