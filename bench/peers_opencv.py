"""OpenCV recipes that bench/peers.sh times beside inkmorphosis-cli: RECIPE IN OUT.

Each is the usual OpenCV way of getting the look of one of the program's styles; the whole
process (interpreter start, decode, effect, JPEG quality 90 encode) is what is timed."""

import sys

import cv2
import numpy as np


def cartoon(img):
    # The common recipe: smoothed colours masked by adaptive-threshold outlines.
    grey = cv2.medianBlur(cv2.cvtColor(img, cv2.COLOR_BGR2GRAY), 7)
    edges = cv2.adaptiveThreshold(grey, 255, cv2.ADAPTIVE_THRESH_MEAN_C, cv2.THRESH_BINARY, 9, 2)
    colour = cv2.bilateralFilter(img, 9, 75, 75)
    return cv2.bitwise_and(colour, colour, mask=edges)


def recursive_median(img):
    sharpen = np.array([[0, -1, 0], [-1, 5, -1], [0, -1, 0]], np.float32)
    for _ in range(5):
        img = cv2.filter2D(cv2.medianBlur(img, 3), -1, sharpen)
    return img


def pixelate(img):
    h, w = img.shape[:2]
    small = cv2.resize(img, (max(1, w // 10), max(1, h // 10)), interpolation=cv2.INTER_AREA)
    return cv2.resize(small, (w, h), interpolation=cv2.INTER_NEAREST)


RECIPES = {
    "bilateral": lambda i: cv2.bilateralFilter(i, 9, 75, 75),
    "median_bilateral": lambda i: cv2.bilateralFilter(cv2.medianBlur(i, 5), 9, 75, 75),
    "recursive_median": recursive_median,
    "stylization": lambda i: cv2.stylization(i, sigma_s=60, sigma_r=0.45),
    "edge_preserving": lambda i: cv2.edgePreservingFilter(i, flags=1, sigma_s=60, sigma_r=0.4),
    "oil": lambda i: cv2.xphoto.oilPainting(i, 7, 1),
    "pixelate": pixelate,
    "cartoon": cartoon,
    "pencil_grey": lambda i: cv2.pencilSketch(i, sigma_s=60, sigma_r=0.07, shade_factor=0.05)[0],
    "pencil_colour": lambda i: cv2.pencilSketch(i, sigma_s=60, sigma_r=0.07, shade_factor=0.05)[1],
    "ink": lambda i: cv2.adaptiveThreshold(
        cv2.cvtColor(i, cv2.COLOR_BGR2GRAY), 255, cv2.ADAPTIVE_THRESH_MEAN_C, cv2.THRESH_BINARY, 9, 5
    ),
}

if __name__ == "__main__":
    recipe, source, target = sys.argv[1:4]
    picture = cv2.imread(source, cv2.IMREAD_COLOR)
    if picture is None:
        sys.exit(f"peers_opencv: cannot read {source}")
    cv2.imwrite(target, RECIPES[recipe](picture), [cv2.IMWRITE_JPEG_QUALITY, 90])
