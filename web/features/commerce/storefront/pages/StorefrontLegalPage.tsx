import { useStorefront } from '../app/StorefrontContext';
import { legalPageTitle } from '../model/legalPages';
import { Breadcrumbs } from '../views/Breadcrumbs';
import { StorefrontNotFound } from '../views/StorefrontNotFound';
import { legalParagraphs, legalText } from './legalText';
import { NOT_PUBLISHED } from './notPublished';

export function StorefrontLegalPage({ legalKey }: { legalKey: string }) {
  const { site } = useStorefront();
  const text = legalText(site.legalPages, legalKey);
  if (!text) return <StorefrontNotFound message={NOT_PUBLISHED} />;
  const title = legalPageTitle(legalKey);
  return (
    <div className="sf-container sf-page">
      <Breadcrumbs items={[{ label: 'Home', to: { name: 'home' } }, { label: title }]} />
      <article className="sf-legal">
        <p className="sf-eyebrow">Information</p>
        <h1 className="sf-page-title">{title}</h1>
        {legalParagraphs(text).map((paragraph, index) => (
          <p key={index}>{paragraph}</p>
        ))}
      </article>
    </div>
  );
}
