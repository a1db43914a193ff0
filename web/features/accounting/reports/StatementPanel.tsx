import { CircleCheck, TriangleAlert } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { formatSignedMoney } from '../section/accountingFormats';
import type { FinancialStatement } from './FinancialStatement';

export interface StatementPanelProps {
  statement: FinancialStatement;
  storeName: string;
  /** Only for a balance sheet. */
  balanced?: boolean;
  stale: boolean;
  onDrill: (code: string) => void;
  onLoadLatest: () => void;
}

const signed = (amount: number) => <span className={amount < 0 ? 'acc-negative' : undefined}>{formatSignedMoney(amount)}</span>;

export function StatementPanel({ statement, storeName, balanced, stale, onDrill, onLoadLatest }: StatementPanelProps) {
  const { t } = useT('accounting');
  return (
    <article className="panel acc-statement">
      <header>
        <p className="acc-eyebrow">{storeName}</p>
        <h3>{statement.title}</h3>
        <p className="acc-muted">{statement.subtitle}</p>
        {balanced !== undefined &&
          (balanced ? (
            <span className="acc-check">
              <CircleCheck size={14} aria-hidden="true" />
              {t('reports.balancedCheck')}
            </span>
          ) : (
            <span className="acc-check acc-check--off">
              <TriangleAlert size={14} aria-hidden="true" />
              {t('reports.outOfBalance')}
            </span>
          ))}
      </header>
      {statement.sections.map((section) => (
        <section key={section.heading} className="acc-statement-section">
          <h4>{section.heading}</h4>
          {section.lines.length === 0 ? (
            <p className="acc-muted">{t('reports.noActivity')}</p>
          ) : (
            <ul>
              {section.lines.map((line) => (
                <li key={`${line.code}-${line.label}`}>
                  {line.code === '' ? (
                    <span>{line.label}</span>
                  ) : (
                    <button type="button" className="acc-statement-line" title={t('reports.showEntries')} onClick={() => onDrill(line.code)}>
                      <span className="mono">{line.code}</span> {line.label}
                    </button>
                  )}
                  {signed(line.amount)}
                </li>
              ))}
            </ul>
          )}
          <p className="acc-statement-total">
            <span>{section.total.label}</span>
            {signed(section.total.amount)}
          </p>
        </section>
      ))}
      <div className="acc-statement-summary">
        {statement.summary.map((item) => (
          <p key={item.label} className={item.strong ? 'acc-statement-strong' : undefined}>
            <span>{item.label}</span>
            {signed(item.amount)}
          </p>
        ))}
      </div>
      <footer>
        <span>{t('reports.footer')}</span>
        {stale && (
          <span className="acc-stale" role="status">
            {t('reports.outOfDate')}{' '}
            <button type="button" className="acc-link" onClick={onLoadLatest}>
              {t('reports.loadLatest')}
            </button>
          </span>
        )}
      </footer>
    </article>
  );
}
