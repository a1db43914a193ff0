import { ChevronRight, FileText } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { listWaiverTemplates } from '../templates/listWaiverTemplates';

export function WizardTemplateStep({ selectedId, onChoose }: { selectedId: string; onChoose: (id: string) => void }) {
  const { t, language } = useT('waivers');
  return (
    <div role="radiogroup" aria-label={t('wizard.templateAria')} className="wvr-template-picker">
      {listWaiverTemplates(language).map((template) => (
        <button
          key={template.id}
          type="button"
          role="radio"
          aria-checked={template.id === selectedId}
          className={`wvr-choice${template.id === selectedId ? ' wvr-choice--selected' : ''}`}
          onClick={() => onChoose(template.id)}
        >
          <FileText size={18} aria-hidden="true" className="wvr-doc-icon" />
          <span className="wvr-choice-text">
            <strong>{template.title}</strong>
            <small>{template.summary}</small>
          </span>
          <ChevronRight size={16} aria-hidden="true" />
        </button>
      ))}
    </div>
  );
}
