import { useT } from '../../../core/i18n/useT';
import { WaiverDocument } from '../documents/WaiverDocument';
import { EMPTY_WAIVER_DATA } from '../documents/WaiverDocumentInput';
import { WaiverPdfButtons, type NoticeKind } from '../documents/WaiverPdfButtons';
import type { WaiverStoreInfo } from '../documents/WaiverStoreInfo';
import type { WaiverTemplate } from '../templates/WaiverTemplate';
import { WaiverModal } from '../wizard/WaiverModal';

export interface WaiverTemplatePreviewProps {
  template: WaiverTemplate;
  store: WaiverStoreInfo;
  canUse: boolean;
  onNotice: (message: string, kind: NoticeKind) => void;
  onClose: () => void;
  onUse: () => void;
}

export function WaiverTemplatePreview({ template, store, canUse, onNotice, onClose, onUse }: WaiverTemplatePreviewProps) {
  const { t } = useT('waivers');
  const input = { template, data: EMPTY_WAIVER_DATA, store, blank: true };
  const footer = (
    <>
      <WaiverPdfButtons input={input} buttonClassName="button button--secondary" printLabel={t('templates.printBlank')} downloadLabel={t('templates.downloadBlank')} onNotice={onNotice} />
      <span className="wvr-footer-fill" />
      <button type="button" className="button button--secondary" onClick={onClose}>
        {t('templates.close')}
      </button>
      <button type="button" className="button button--primary" disabled={!canUse} onClick={onUse}>
        {t('templates.useTemplate')}
      </button>
    </>
  );
  return (
    <WaiverModal eyebrow={t('templates.eyebrow')} title={template.title} onClose={onClose} footer={footer} wide>
      <div className="wvr-preview-frame">
        <WaiverDocument {...input} />
      </div>
    </WaiverModal>
  );
}
