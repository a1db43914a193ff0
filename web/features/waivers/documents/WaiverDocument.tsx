import { forwardRef } from 'react';
import { WAIVER_DOCUMENT_CSS } from './waiverDocumentCss';
import type { WaiverDocumentInput } from './WaiverDocumentInput';
import { storeLine, waiverClauses, waiverDocumentT, waiverLongDate } from './waiverDocumentText';

const Blank = () => <span className="wvr-doc-blank" />;

/** The waiver on screen, in its own language; the blank variant leaves lines to fill by hand. */
export const WaiverDocument = forwardRef<HTMLElement, WaiverDocumentInput>(function WaiverDocument(input, ref) {
  const { template, data, store, blank } = input;
  const t = waiverDocumentT(template);
  const business = store.business.trim() || store.name;
  const value = (text: string) => (blank || text.trim() === '' ? <Blank /> : text);
  const parties: [string, string][] = [
    ['document.customer', data.customerName],
    ['document.invoiceNumber', data.invoiceNumber],
    ['document.address', data.address],
    ['document.phone', data.customerPhone],
  ];
  const signer = data.signerName?.trim() || '';
  return (
    <article ref={ref} className="wvr-doc" lang={template.language}>
      <style>{WAIVER_DOCUMENT_CSS}</style>
      {data.status === 'Voided' && (
        <div className="wvr-doc-void" aria-hidden="true">
          {t('document.void')}
        </div>
      )}
      <header className="wvr-doc-head">
        <div>
          <div className="wvr-doc-business">{business}</div>
          <div className="wvr-doc-store">{storeLine(store)}</div>
        </div>
        <div className="wvr-doc-ref">
          {!blank && data.number && <div className="wvr-doc-number">{data.number}</div>}
          <div>{blank ? t('document.datePlaceholder') : waiverLongDate(data.createdAt, template)}</div>
        </div>
      </header>
      <h1>{t('document.title', { title: template.title })}</h1>
      <dl className="wvr-doc-parties">
        {parties.map(([key, text]) => (
          <div key={key}>
            <dt>{t(key)}</dt>
            <dd>{value(text)}</dd>
          </div>
        ))}
      </dl>
      <ol className="wvr-doc-clauses">
        {waiverClauses(input, business).map((clause) => (
          <li key={clause.heading}>
            <strong>{clause.heading}.</strong> {clause.text}
          </li>
        ))}
      </ol>
      <p className="wvr-doc-ack">{t('document.acknowledgment')}</p>
      <div className="wvr-doc-signatures">
        <div>
          <div className="wvr-doc-sigline">
            {data.signatureImage ? (
              <img src={data.signatureImage} alt={t('document.signatureAlt', { name: signer || t('document.customerFallback') })} />
            ) : (
              data.signatureMethod === 'Paper' && <em>{t('document.signedOnPaper')}</em>
            )}
          </div>
          <div className="wvr-doc-caption">{t('document.customerSignature')}</div>
        </div>
        <div>
          <div className="wvr-doc-sigline">
            <strong>{signer}</strong>
          </div>
          <div className="wvr-doc-caption">{t('document.printedName')}</div>
        </div>
        <div>
          <div className="wvr-doc-sigline">
            <strong>{data.signedAt ? waiverLongDate(data.signedAt, template) : ''}</strong>
          </div>
          <div className="wvr-doc-caption">{t('document.date')}</div>
        </div>
      </div>
    </article>
  );
});
