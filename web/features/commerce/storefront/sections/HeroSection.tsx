import { Sparkles } from 'lucide-react';
import { useStorefront } from '../app/StorefrontContext';
import type { HeroSection as HeroSectionFields } from '../model/sections';
import { StorefrontImage } from '../views/StorefrontImage';
import { CallToActionLink } from './CallToActionLink';

export function HeroSection({ section }: { section: HeroSectionFields }) {
  const { site, theme, categories } = useStorefront();
  // The wholesale look shows no image, so none is fetched for it.
  const image = theme.preset === 'wholesale' ? null : (section.image_url ?? categories.find((category) => category.imageUrl)?.imageUrl ?? null);
  const title = section.title || `Welcome to ${site.name}`;
  const { primary_cta: primary, secondary_cta: secondary } = section;
  return (
    <section className={`sf-hero sf-hero-${theme.preset} sf-hero-align-${section.align}${image ? ' sf-hero-with-media' : ''}`}>
      <div className="sf-hero-copy">
        {section.eyebrow && (
          <p className="sf-hero-eyebrow">
            <Sparkles size={14} aria-hidden="true" />
            {section.eyebrow}
          </p>
        )}
        <h1>{title}</h1>
        {section.subtitle && <p className="sf-hero-subtitle">{section.subtitle}</p>}
        {(primary || secondary) && (
          <div className="sf-hero-actions">
            {primary && <CallToActionLink action={primary} className="sf-button sf-hero-primary" />}
            {secondary && <CallToActionLink action={secondary} className="sf-button sf-button-secondary sf-hero-secondary" />}
          </div>
        )}
      </div>
      {image && (
        <div className="sf-hero-media">
          <StorefrontImage url={image} alt="" width={1200} sizes="(max-width: 900px) 100vw, 50vw" eager />
        </div>
      )}
    </section>
  );
}
