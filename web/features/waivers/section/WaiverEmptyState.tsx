import { FileCheck2, Plus, RotateCcw } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { SectionEmptyState } from '../../../core/section/SectionEmptyState';

/** With waivers that the filters hide, a way back; with none at all, a way to start. */
export function WaiverEmptyState({ anyWaivers, onClear, onNew }: { anyWaivers: boolean; onClear: () => void; onNew: () => void }) {
  const { t } = useT('waivers');
  return (
    <SectionEmptyState
      className="panel"
      icon={<FileCheck2 size={28} aria-hidden="true" />}
      titleAs="h3"
      title={t(anyWaivers ? 'empty.noMatchTitle' : 'empty.noneTitle')}
      hint={t(anyWaivers ? 'empty.noMatchHint' : 'empty.noneHint')}
    >
      {anyWaivers ? (
        <button type="button" className="button button--secondary" onClick={onClear}>
          <RotateCcw size={15} aria-hidden="true" />
          {t('empty.clearFilters')}
        </button>
      ) : (
        <button type="button" className="button button--primary" onClick={onNew}>
          <Plus size={15} aria-hidden="true" />
          {t('empty.newWaiver')}
        </button>
      )}
    </SectionEmptyState>
  );
}
