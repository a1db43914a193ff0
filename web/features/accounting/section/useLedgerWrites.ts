import { useRecordActivity } from '../../../core/demo/useRecordActivity';
import { useT } from '../../../core/i18n/useT';
import { useConfirm } from '../../../core/ui/useConfirm';
import type { AccountInput, JournalEntry, JournalEntryInput, LedgerAccount } from '../model/LedgerRecords';
import type { AccountingData } from './useAccountingData';

/** Where the section's drawers go after a write: which entry or account they show next. */
export interface LedgerWriteMoves {
  showEntry: (id: string | null) => void;
  closeForm: () => void;
  showAccount: (id: string) => void;
}

/** Each write of the section with what follows it: the toast, the demo store's activity row, the drawer's next record. */
export function useLedgerWrites(data: AccountingData, notice: (message: string) => void, moves: LedgerWriteMoves) {
  const { t } = useT('accounting');
  const record = useRecordActivity();
  const confirm = useConfirm();

  const entrySaved = (saved: JournalEntry, posted: boolean, draftText: string, draftActivity: string) => {
    moves.closeForm();
    moves.showEntry(saved.id);
    notice(posted ? t('toast.posted', { number: saved.number }) : t(draftText, { number: saved.number }));
    record(posted ? 'Journal entry posted' : draftActivity, saved.number);
  };

  return {
    createEntry: async (input: JournalEntryInput) => entrySaved(await data.createEntry(input), input.post, 'toast.savedDraft', 'Journal draft saved'),
    updateDraft: async (draft: JournalEntry, input: JournalEntryInput) => entrySaved(await data.updateDraft(draft, input), input.post, 'toast.updated', 'Journal draft updated'),
    postDraft: async (entry: JournalEntry) => {
      const posted = await data.postDraft(entry);
      notice(t('toast.posted', { number: posted.number }));
      record('Journal entry posted', posted.number);
    },
    deleteDraft: async (entry: JournalEntry) => {
      const sure = await confirm({
        title: t('deleteDraft.title', { number: entry.number }),
        message: t('deleteDraft.message'),
        confirmLabel: t('deleteDraft.confirm'),
        cancelLabel: t('deleteDraft.cancel'),
        tone: 'danger',
      });
      if (!sure) return;
      await data.deleteDraft(entry);
      notice(t('toast.deleted', { number: entry.number }));
      record('Journal draft deleted', entry.number);
      moves.showEntry(null);
    },
    reverseEntry: async (entry: JournalEntry, date: string) => {
      const reversal = await data.reverseEntry(entry, date);
      moves.showEntry(reversal.id);
      notice(t('toast.reversed', { number: entry.number, reversal: reversal.number }));
      record('Journal entry reversed', entry.number);
    },
    saveAccount: async (values: AccountInput, account: LedgerAccount | null) => {
      if (account) {
        await data.updateAccount(account, values);
        notice(t('toast.accountUpdated', { name: values.name }));
        return;
      }
      const created = await data.createAccount(values);
      moves.showAccount(created.id);
      notice(t('toast.accountCreated', { code: created.code, name: created.name }));
    },
    toggleAccount: async (account: LedgerAccount) => {
      if (account.isActive) {
        const sure = await confirm({
          title: t('accountDrawer.deactivateTitle', { name: account.name }),
          message: t('accountDrawer.deactivateMessage'),
          confirmLabel: t('accountDrawer.deactivate'),
          cancelLabel: t('cancel'),
          tone: 'danger',
        });
        if (!sure) return;
      }
      const changed = await data.setAccountActive(account, !account.isActive);
      notice(t(changed.isActive ? 'toast.reactivated' : 'toast.deactivated', { name: changed.name }));
    },
  };
}
