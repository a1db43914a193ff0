import { useCallback } from 'react';
import { translate } from '../i18n/translate';
import { useConfirm } from './useConfirm';

/** A close action that asks before throwing away unsaved changes. */
export function useDiscardGuard(dirty: boolean, onClose: () => void): () => Promise<void> {
  const confirm = useConfirm();
  return useCallback(async () => {
    if (!dirty) {
      onClose();
      return;
    }
    const discard = await confirm({
      title: translate('common', 'discard.title'),
      message: translate('common', 'discard.message'),
      confirmLabel: translate('common', 'actions.discard'),
      cancelLabel: translate('common', 'actions.keepEditing'),
      tone: 'danger',
    });
    if (discard) onClose();
  }, [confirm, dirty, onClose]);
}
