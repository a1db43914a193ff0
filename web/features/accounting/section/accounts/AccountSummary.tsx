import { useT } from '../../../../core/i18n/useT';
import type { JournalEntry, LedgerAccount } from '../../model/LedgerRecords';
import { formatMoney, formatShortDate, formatSignedMoney } from '../accountingFormats';
import { accountAmountIn } from './accountForm';

const RECENT_ENTRIES = 10;

export interface AccountFigures {
  used: JournalEntry[];
  posted: number;
  today: number;
  month: number;
}

interface Props {
  account: LedgerAccount;
  figures: AccountFigures;
  onOpenEntry: (entry: JournalEntry) => void;
}

/** An account as it stands: its balances, its posted entries and the newest entries that touch it. */
export function AccountSummary({ account, figures, onOpenEntry }: Props) {
  const { t } = useT('accounting');
  return (
    <>
      <dl className="acc-figures">
        <div>
          <dt>{t('accountDrawer.balanceToday')}</dt>
          <dd>{formatSignedMoney(figures.today)}</dd>
        </div>
        <div>
          <dt>{t('accountDrawer.thisMonth')}</dt>
          <dd>{formatSignedMoney(figures.month)}</dd>
        </div>
        <div>
          <dt>{t('accountDrawer.postedEntries')}</dt>
          <dd>{figures.posted}</dd>
        </div>
      </dl>
      {account.isActive && figures.today !== 0 && <p className="acc-note">{t('accountDrawer.deactivateHint')}</p>}
      <h3>{t('accountDrawer.recentActivity')}</h3>
      {figures.used.length === 0 ? (
        <p className="acc-muted">{t('accountDrawer.noActivity')}</p>
      ) : (
        <ul className="acc-activity">
          {figures.used.slice(0, RECENT_ENTRIES).map((entry: JournalEntry) => {
            const amount = accountAmountIn(entry, account);
            return (
              <li key={entry.id}>
                <button type="button" onClick={() => onOpenEntry(entry)}>
                  <span>
                    {entry.description}
                    <small>
                      {entry.number} · {formatShortDate(entry.date)}
                      {entry.status === 'Draft' && ` · ${t('status.draft')}`}
                    </small>
                  </span>
                  <b className={amount < 0 ? 'acc-negative' : undefined}>
                    {amount < 0 ? '−' : '+'}
                    {formatMoney(Math.abs(amount))}
                  </b>
                </button>
              </li>
            );
          })}
        </ul>
      )}
    </>
  );
}
