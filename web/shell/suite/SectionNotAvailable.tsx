import { Construction } from 'lucide-react';
import { useT } from '../../core/i18n/useT';
import type { SuiteSection } from '../../core/suite/SuiteSection';

/** Holds a section's place inside the shell until the section is part of the build. */
export function SectionNotAvailable({ section }: { section: SuiteSection }) {
  const { t } = useT('shell');
  const name = t(`nav.items.${section}`);
  return (
    <div className="page">
      <div className="page-heading">
        <div>
          <h1>{name}</h1>
        </div>
      </div>
      <div className="panel section-unavailable">
        <div className="empty-state">
          <Construction size={26} aria-hidden="true" />
          <strong>{t('unavailable.title')}</strong>
          <span>{t('unavailable.text', { section: name })}</span>
        </div>
      </div>
    </div>
  );
}
