import { Suspense, useCallback, useEffect, useState } from 'react';
import { lazyUpdateDialog } from './lazyUpdateDialog';
import { UpdateIndicator } from './UpdateIndicator';
import { useAppUpdater } from './useAppUpdater';

const { Component: UpdateDialog } = lazyUpdateDialog;

/** The application-wide update pill and dialog; a mandatory update opens the dialog by itself. */
export function UpdatePrompt() {
  const { status, required } = useAppUpdater();
  const [open, setOpen] = useState(false);

  useEffect(() => {
    if (required && status === 'available') setOpen(true);
  }, [required, status]);

  useEffect(() => {
    if (status === 'idle') setOpen(false);
  }, [status]);

  const close = useCallback(() => setOpen(false), []);
  return (
    <>
      <UpdateIndicator onActivate={() => setOpen(true)} />
      {open && (
        <Suspense fallback={null}>
          <UpdateDialog isOpen onClose={close} />
        </Suspense>
      )}
    </>
  );
}
