import { useContext } from 'react';
import { ConfirmContext } from './ConfirmContext';
import type { Confirm } from './confirmOptions';

export function useConfirm(): Confirm {
  const confirm = useContext(ConfirmContext);
  if (!confirm) throw new Error('useConfirm must be used inside <ConfirmProvider>.');
  return confirm;
}
