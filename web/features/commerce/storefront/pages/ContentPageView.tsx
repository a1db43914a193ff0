import type { StorefrontContentPage } from '../model/pages';
import { SectionView } from '../sections/SectionView';
import { Breadcrumbs } from '../views/Breadcrumbs';

export function ContentPageView({ page }: { page: StorefrontContentPage }) {
  const standard = page.kind === 'standard';
  return (
    <div className="sf-container sf-page sf-content-page">
      {standard && <Breadcrumbs items={[{ label: 'Home', to: { name: 'home' } }, { label: page.title }]} />}
      {standard && page.sections[0]?.type !== 'hero' && <h1 className="sf-page-title">{page.title}</h1>}
      {page.sections.map((section) => (
        <SectionView key={section.id} section={section} />
      ))}
    </div>
  );
}
