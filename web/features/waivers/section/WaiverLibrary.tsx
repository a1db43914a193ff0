import { Eye, FileText } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import type { WaiverRecord } from '../model/WaiverRecord';
import { listWaiverTemplates } from '../templates/listWaiverTemplates';

export interface WaiverLibraryProps {
  waivers: readonly WaiverRecord[];
  canUse: boolean;
  onPreview: (templateId: string) => void;
  onUse: (templateId: string) => void;
}

export function WaiverLibrary({ waivers, canUse, onPreview, onUse }: WaiverLibraryProps) {
  const { t, language } = useT('waivers');
  return (
    <section className="wvr-library" aria-labelledby="wvr-library-title">
      <h2 id="wvr-library-title">{t('templates.title')}</h2>
      <p className="wvr-policy">{t('templates.legalNote')}</p>
      <div className="wvr-template-grid">
        {listWaiverTemplates(language).map((template) => {
          const used = waivers.filter((waiver) => waiver.templateId === template.id).length;
          return (
            <article key={template.id} className="wvr-template-card" aria-label={template.title}>
              <span className="wvr-template-icon">
                <FileText size={16} aria-hidden="true" />
              </span>
              <h3>{template.title}</h3>
              <p>{template.summary}</p>
              <small className="wvr-muted">
                {t('templates.clauses', { count: template.clauses.length })}
                {used > 0 && t('templates.used', { count: used })}
              </small>
              <div className="wvr-template-actions">
                <button type="button" className="button button--secondary button--sm" onClick={() => onPreview(template.id)}>
                  <Eye size={14} aria-hidden="true" />
                  {t('templates.preview')}
                </button>
                <button type="button" className="button button--primary button--sm" disabled={!canUse} onClick={() => onUse(template.id)}>
                  {t('templates.use')}
                </button>
              </div>
            </article>
          );
        })}
      </div>
    </section>
  );
}
