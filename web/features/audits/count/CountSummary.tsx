import { useT } from '../../../core/i18n/useT';
import type { CountProgress } from '../model/countProgress';

/** The count's products, what is counted, and how much of it matches. */
export function CountSummary({ progress }: { progress: CountProgress }) {
  const { t } = useT('audit');
  return (
    <dl className="audit-count-summary">
      {(
        [
          ['products', progress.total],
          ['counted', progress.counted],
          ['matches', progress.matches],
          ['discrepancies', progress.discrepancies],
        ] as const
      ).map(([key, value]) => (
        <div key={key}>
          <dt>{t(`count.${key}`)}</dt>
          <dd>{value}</dd>
        </div>
      ))}
    </dl>
  );
}
