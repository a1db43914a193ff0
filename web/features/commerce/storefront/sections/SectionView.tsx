import type { StorefrontSection } from '../model/sections';
import { BannerSection } from './BannerSection';
import { ContactSection } from './ContactSection';
import { FeaturedCollectionsSection } from './FeaturedCollectionsSection';
import { FeaturedProductsSection } from './FeaturedProductsSection';
import { HeroSection } from './HeroSection';
import { RichTextSection } from './RichTextSection';
import { TestimonialsSection } from './TestimonialsSection';

export function SectionView({ section }: { section: StorefrontSection }) {
  switch (section.type) {
    case 'hero':
      return <HeroSection section={section} />;
    case 'featured_collections':
      return <FeaturedCollectionsSection section={section} />;
    case 'featured_products':
      return <FeaturedProductsSection section={section} />;
    case 'banner':
      return <BannerSection section={section} />;
    case 'testimonials':
      return <TestimonialsSection section={section} />;
    case 'rich_text':
      return <RichTextSection section={section} />;
    case 'contact':
      return <ContactSection section={section} />;
  }
}
