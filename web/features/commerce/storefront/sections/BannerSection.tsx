import type { BannerSection as BannerFields } from '../model/sections';
import { StorefrontImage } from '../views/StorefrontImage';
import { CallToActionLink } from './CallToActionLink';

export function BannerSection({ section }: { section: BannerFields }) {
  return (
    <section className={`sf-banner sf-banner-${section.style}${section.image_url ? ' sf-banner-with-media' : ''}`}>
      {section.image_url && (
        <div className="sf-banner-media">
          <StorefrontImage url={section.image_url} alt="" width={800} sizes="(max-width: 900px) 100vw, 40vw" />
        </div>
      )}
      <div className="sf-banner-copy">
        <h2>{section.title}</h2>
        {section.text && <p>{section.text}</p>}
        {section.cta && <CallToActionLink action={section.cta} className="sf-button sf-banner-cta" />}
      </div>
    </section>
  );
}
