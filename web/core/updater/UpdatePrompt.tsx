import { useCallback, useEffect, useState } from 'react';
import { UpdateDialog } from './UpdateDialog';
import { UpdateIndicator } from './UpdateIndicator';
import { useAppUpdater } from './useAppUpdater';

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
      <UpdateDialog isOpen={open} onClose={close} />
    </>
  );
}
